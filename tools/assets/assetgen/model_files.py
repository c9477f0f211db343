"""Writes one model folder: the OBJ and MTL files and every texture pair the
materials name ("<stem>_diffuse.png" and "<stem>_specular.png")."""

import os

from .objfile import write_model


def write_model_folder(folder, name, objects, materials, painters, title):
    """painters: texture stem -> function returning (diffuse, specular) images."""
    os.makedirs(folder, exist_ok=True)
    for stem in sorted(painters):
        diffuse, specular = painters[stem]()
        diffuse.save(os.path.join(folder, f"{stem}_diffuse.png"))
        specular.save(os.path.join(folder, f"{stem}_specular.png"))
    write_model(folder, name, objects, materials, title)
    return sum(obj.triangle_count() for obj in objects)
