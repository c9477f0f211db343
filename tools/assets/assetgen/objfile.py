"""Wavefront OBJ and MTL writer. Positions, normals and texture coordinates are
shared where equal, numbers have a fixed format, and nothing varies between
runs (no dates, no tool banner)."""

import os


def fmt(x, places=4):
    text = f"{x:.{places}f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class Material:
    def __init__(self, name, diffuse_map, specular_map, shininess=32.0, diffuse=(1.0, 1.0, 1.0),
                 specular=(0.5, 0.5, 0.5), emission=(0.0, 0.0, 0.0)):
        self.name = name
        self.diffuse_map = diffuse_map
        self.specular_map = specular_map
        self.shininess = shininess
        self.diffuse = diffuse
        self.specular = specular
        self.emission = emission  # the game adds the diffuse map times this, lit or not

    def lines(self):
        return [
            f"newmtl {self.name}",
            f"Ns {fmt(self.shininess)}",
            "Ka 0 0 0",
            "Kd " + " ".join(fmt(c) for c in self.diffuse),
            "Ks " + " ".join(fmt(c) for c in self.specular),
            "Ke " + " ".join(fmt(c) for c in self.emission),
            "d 1",
            "illum 2",
            f"map_Kd {self.diffuse_map}",
            f"map_Ks {self.specular_map}",
            "",
        ]


class _Pool:
    """Numbers each distinct formatted entry once, in first-use order."""

    def __init__(self, prefix):
        self.prefix = prefix
        self.index = {}
        self.lines = []

    def ref(self, values):
        key = " ".join(fmt(v) for v in values)
        if key not in self.index:
            self.index[key] = len(self.lines) + 1
            self.lines.append(f"{self.prefix} {key}")
        return self.index[key]


def obj_text(objects, mtl_name, title):
    positions, uvs, normals = _Pool("v"), _Pool("vt"), _Pool("vn")
    body = []
    for obj in objects:
        body.append(f"o {obj.name}")
        for material in sorted(obj.groups):
            body.append(f"usemtl {material}")
            for tri in obj.groups[material]:
                refs = [f"{positions.ref(k.position)}/{uvs.ref(k.uv)}/{normals.ref(k.normal)}" for k in tri]
                body.append("f " + " ".join(refs))
    head = [f"# {title}", f"mtllib {mtl_name}"]
    return "\n".join(head + positions.lines + uvs.lines + normals.lines + body) + "\n"


def write_model(folder, name, objects, materials, title):
    """Writes folder/name.obj and folder/name.mtl; textures are the caller's."""
    os.makedirs(folder, exist_ok=True)
    used = sorted({m for obj in objects for m in obj.groups})
    known = {m.name: m for m in materials}
    missing = [m for m in used if m not in known]
    if missing:
        raise ValueError(f"{name}: materials without a definition: {missing}")
    with open(os.path.join(folder, name + ".mtl"), "w", newline="\n") as f:
        f.write("\n".join(sum((known[m].lines() for m in used), [f"# {title}", ""])))
    with open(os.path.join(folder, name + ".obj"), "w", newline="\n") as f:
        f.write(obj_text(objects, name + ".mtl", title))
