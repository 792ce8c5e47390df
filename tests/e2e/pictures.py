"""Coarse comparison of two pictures: the average colour of each cell of a grid."""
from PIL import Image


def cell_averages(path, columns=4, rows=4):
    image = Image.open(path).convert("RGB")
    width, height = image.size
    averages = []
    for row in range(rows):
        for column in range(columns):
            box = (column * width // columns, row * height // rows,
                   (column + 1) * width // columns, (row + 1) * height // rows)
            cell = image.crop(box).resize((1, 1), Image.BOX)
            averages.append(cell.getpixel((0, 0)))
    return averages


def largest_difference(first, second):
    return max(abs(a - b) for left, right in zip(first, second) for a, b in zip(left, right))


def distinct_colours(path, at_least_share=0.002):
    """The colours that cover at least the given share of the picture."""
    image = Image.open(path).convert("RGB")
    total = image.size[0] * image.size[1]
    colours = image.getcolors(maxcolors=total) or []
    return [colour for count, colour in colours if count >= total * at_least_share]


def has_colour_near(path, colour, tolerance):
    """Whether some pixel is within the tolerance of the colour in every channel."""
    return any(all(abs(a - b) <= tolerance for a, b in zip(found, colour))
               for found in distinct_colours(path, 0.0))
