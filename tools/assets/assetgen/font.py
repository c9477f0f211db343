"""The HUD font: DejaVu Sans Mono Bold from Debian's fonts-dejavu-core, copied
under the name the game loads, with its licence beside it. Without the
package the committed copy stays as it is."""

import os
import shutil

FONT_SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf"
LICENCE_SOURCE = "/usr/share/doc/fonts-dejavu-core/copyright"
FONT_NAME = "consolab.ttf"
LICENCE_NAME = "consolab.LICENSE"


def copy_font(textures_dir):
    """Returns the files written, or [] when the package is not installed."""
    if not (os.path.exists(FONT_SOURCE) and os.path.exists(LICENCE_SOURCE)):
        return []
    os.makedirs(textures_dir, exist_ok=True)
    targets = [os.path.join(textures_dir, FONT_NAME), os.path.join(textures_dir, LICENCE_NAME)]
    shutil.copyfile(FONT_SOURCE, targets[0])
    shutil.copyfile(LICENCE_SOURCE, targets[1])
    return targets
