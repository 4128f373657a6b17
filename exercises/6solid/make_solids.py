#!/usr/bin/env python3
"""Writes data/vec/SOLIDS.VEC and the two names files: convex solids, every vertex listed, wound so that a face
turned to the viewer (z towards negative) has a normal with negative z."""
import itertools
import math
import os

RADIUS = 100


def hull_faces(points):
    faces = []
    seen = set()
    n = len(points)
    for i, j, k in itertools.combinations(range(n), 3):
        a, b, c = points[i], points[j], points[k]
        u = [b[m] - a[m] for m in range(3)]
        v = [c[m] - a[m] for m in range(3)]
        nrm = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]
        size = math.sqrt(sum(x * x for x in nrm))
        if size < 1e-6:
            continue
        nrm = [x / size for x in nrm]
        d = sum(nrm[m] * a[m] for m in range(3))
        side = [sum(nrm[m] * p[m] for m in range(3)) - d for p in points]
        if all(s <= 1e-6 for s in side):
            pass
        elif all(s >= -1e-6 for s in side):
            nrm = [-x for x in nrm]
            d = -d
        else:
            continue
        on = tuple(sorted(q for q in range(n) if abs(sum(nrm[m] * points[q][m] for m in range(3)) - d) < 1e-6))
        if on in seen:
            continue
        seen.add(on)
        faces.append((on, nrm))
    ordered = []
    for on, nrm in faces:
        centre = [sum(points[q][m] for q in on) / len(on) for m in range(3)]
        # Two axes in the face's plane.
        e1 = [points[on[0]][m] - centre[m] for m in range(3)]
        l1 = math.sqrt(sum(x * x for x in e1))
        e1 = [x / l1 for x in e1]
        e2 = [nrm[1] * e1[2] - nrm[2] * e1[1], nrm[2] * e1[0] - nrm[0] * e1[2], nrm[0] * e1[1] - nrm[1] * e1[0]]
        angle = lambda q: math.atan2(sum((points[q][m] - centre[m]) * e2[m] for m in range(3)),
                                     sum((points[q][m] - centre[m]) * e1[m] for m in range(3)))
        loop = sorted(on, key=angle)
        p1, p2, p3 = (points[q] for q in loop[:3])
        a = [p2[m] - p1[m] for m in range(3)]
        b = [p3[m] - p2[m] for m in range(3)]
        cr = [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]
        if sum(cr[m] * nrm[m] for m in range(3)) < 0:
            loop.reverse()
        ordered.append(loop)
    return ordered


def scaled(points):
    r = max(math.sqrt(sum(x * x for x in p)) for p in points)
    return [[x * RADIUS / r for x in p] for p in points]


def ring(count, radius, height, turn=0.0):
    return [[radius * math.cos(2 * math.pi * (k + turn) / count), height,
             radius * math.sin(2 * math.pi * (k + turn) / count)] for k in range(count)]


def prism(n):
    return ring(n, 1, -0.8) + ring(n, 1, 0.8)


def pyramid(n):
    return ring(n, 1, 0.7) + [[0, -1.0, 0]]


def antiprism(n):
    return ring(n, 1, -0.6) + ring(n, 1, 0.6, 0.5)


def bipyramid(n):
    return ring(n, 1, 0) + [[0, -1.3, 0], [0, 1.3, 0]]


phi = (1 + math.sqrt(5)) / 2
tetra = [[1, 1, 1], [1, -1, -1], [-1, 1, -1], [-1, -1, 1]]
cube = [[x, y, z] for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)]
octa = [[1, 0, 0], [-1, 0, 0], [0, 1, 0], [0, -1, 0], [0, 0, 1], [0, 0, -1]]
icosa = [p for a in (-1, 1) for b in (-phi, phi) for p in ([0, a, b], [a, b, 0], [b, 0, a])]
dodeca = [[x, y, z] for x in (-1, 1) for y in (-1, 1) for z in (-1, 1)] + \
    [p for a in (-1 / phi, 1 / phi) for b in (-phi, phi) for p in ([0, a, b], [a, b, 0], [b, 0, a])]

SOLIDS = [
    ("tetra", tetra, "Tetrahedron", "Tetraeder"),
    ("cube", cube, "Cube", "Würfel"),
    ("octa", octa, "Octahedron", "Oktaeder"),
    ("dodeca", dodeca, "Dodecahedron", "Dodekaeder"),
    ("icosa", icosa, "Icosahedron", "Ikosaeder"),
    ("prism3", prism(3), "Triangular prism", "Dreiseitiges Prisma"),
    ("prism5", prism(5), "Pentagonal prism", "Fünfseitiges Prisma"),
    ("prism6", prism(6), "Hexagonal prism", "Sechsseitiges Prisma"),
    ("prism7", prism(7), "Heptagonal prism", "Siebenseitiges Prisma"),
    ("prism8", prism(8), "Octagonal prism", "Achtseitiges Prisma"),
    ("pyr3", pyramid(3), "Triangular pyramid", "Dreiseitige Pyramide"),
    ("pyr4", pyramid(4), "Square pyramid", "Quadratische Pyramide"),
    ("pyr5", pyramid(5), "Pentagonal pyramid", "Fünfseitige Pyramide"),
    ("pyr6", pyramid(6), "Hexagonal pyramid", "Sechsseitige Pyramide"),
    ("pyr8", pyramid(8), "Octagonal pyramid", "Achtseitige Pyramide"),
    ("anti4", antiprism(4), "Square antiprism", "Quadratisches Antiprisma"),
    ("anti5", antiprism(5), "Pentagonal antiprism", "Fünfseitiges Antiprisma"),
    ("anti6", antiprism(6), "Hexagonal antiprism", "Sechsseitiges Antiprisma"),
    ("bipyr3", bipyramid(3), "Triangular bipyramid", "Dreiseitige Doppelpyramide"),
    ("bipyr4", bipyramid(4), "Square bipyramid", "Quadratische Doppelpyramide"),
]


def number(x):
    text = "%.1f" % x
    return "0" if text in ("0.0", "-0.0") else text.rstrip("0").rstrip(".")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    lines = [str(len(SOLIDS))]
    for label, pts, _, _ in SOLIDS:
        pts = scaled(pts)
        faces = hull_faces(pts)
        edges = sum(len(f) for f in faces) // 2
        assert len(pts) - edges + len(faces) == 2, label
        assert len(faces) <= 20 and len(pts) <= 100 and all(3 <= len(f) <= 9 for f in faces), label
        lines.append("%s,%d,%d,%d,0,0,0," % (label, len(faces), edges, len(pts)))
        for p in pts:
            lines.append(",".join(number(x) for x in p) + ",")
        lines.append(",".join(",".join([str(len(f))] + [str(q + 1) for q in f]) for f in faces))
        lines.append("*")
    with open(os.path.join(here, "data", "vec", "SOLIDS.VEC"), "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(lines) + "\n")
    for language, column, title in (("USA", 2, "Solids"), ("D", 3, "Körper")):
        with open(os.path.join(here, "data", language, "SOLNAMES"), "w", encoding="utf-8", newline="\n") as out:
            out.write("\n".join([title] + [s[column] for s in SOLIDS]) + "\n")


main()
