#pragma once
// Overlap tests of rectangles, upright and rotated (angles in degrees). The card table uses the rotated test to
// decide which cards cover which.

#include "toolkit/Vector.h"

// Touching edges do not overlap.
int RectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);
// The rectangle of centre (cx, cy) and size w x h turned by `angle`; its lower edges belong to it, the upper do not.
int PointInRotatedRect(float px, float py, float cx, float cy, float w, float h, float angle);
// Two rectangles given by centre, size and angle; touching corners and edges count as overlap.
int RotatedRectsOverlap(float x1, float y1, float w1, float h1, float angle1, float x2, float y2, float w2, float h2,
                        float angle2);
// The crossing point of two segments (ends included), or null when they do not cross or are parallel.
TVectorPtr SegmentIntersection(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
