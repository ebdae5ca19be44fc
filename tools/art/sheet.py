"""Puts several SVG files side by side in one SVG, to look at them together.

    python3 tools/art/sheet.py out.svg columns cell a.svg b.svg ...
"""

import re
import sys


def main():
    out, columns, cell, files = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4:]
    rows = (len(files) + columns - 1) // columns
    parts = []
    for index, name in enumerate(files):
        text = open(name, encoding="utf-8").read()
        view = re.search(r'viewBox="([^"]+)"', text).group(1)
        inner = text[text.index(">", text.index("<svg")) + 1:text.rindex("</svg>")]
        inner = re.sub(r'id="(\w+)"', rf'id="\1_{index}"', inner)
        inner = re.sub(r'url\(#(\w+)\)', rf'url(#\1_{index})', inner)
        x, y = index % columns * cell, index // columns * cell
        parts.append(f'<svg x="{x}" y="{y}" width="{cell}" height="{cell}" viewBox="{view}">{inner}</svg>')
    with open(out, "w", encoding="utf-8") as sheet:
        sheet.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{columns * cell}" height="{rows * cell}">'
                    f'<rect width="100%" height="100%" fill="#3A2B4C"/>{"".join(parts)}</svg>')


if __name__ == "__main__":
    main()
