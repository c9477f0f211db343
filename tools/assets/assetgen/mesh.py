"""Triangle meshes as the OBJ writer stores them: named objects made of
material groups. Every face is given the direction it must face, and its
winding is fixed to match, so back-face culling never eats a visible face."""

from . import vec


class Corner:
    __slots__ = ("position", "normal", "uv")

    def __init__(self, position, normal, uv):
        self.position = position
        self.normal = normal
        self.uv = uv


class MeshObject:
    """One OBJ object: the loader turns each of its material groups into a mesh."""

    def __init__(self, name):
        self.name = name
        self.groups = {}  # material name -> list of triangles (3 corners each)

    def triangles(self, material):
        return self.groups.setdefault(material, [])

    def add_triangle(self, material, corners, facing):
        """Adds a triangle wound counter-clockwise as seen from `facing`."""
        a, b, c = (k.position for k in corners)
        if vec.dot(vec.cross(vec.sub(b, a), vec.sub(c, a)), facing) < 0:
            corners = [corners[0], corners[2], corners[1]]
        self.triangles(material).append(list(corners))

    def add_polygon(self, material, corners, facing):
        """A convex polygon, fanned from its first corner."""
        for i in range(1, len(corners) - 1):
            self.add_triangle(material, [corners[0], corners[i], corners[i + 1]], facing)

    def triangle_count(self):
        return sum(len(t) for t in self.groups.values())
