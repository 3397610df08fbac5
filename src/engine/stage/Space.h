#pragma once

#include "engine/core/Maths.h"

// Points and rotations of the board. The table is the x-z plane: screen right is +x, screen up is +z, and larger y is
// nearer. Angles are degrees.

/// The angles that give `rotation`, each from 0 up to 360.
QVector3D EulerAngles(const QQuaternion& rotation);

/// The same number on all three axes.
constexpr QVector3D Uniform(float value) {
    return {value, value, value};
}

float Distance(QVector3D from, QVector3D to);
float AngleBetween(const QQuaternion& from, const QQuaternion& to);

/// Steps toward `to` and stops exactly on it.
QVector3D MoveToward(QVector3D from, QVector3D to, float maxDistance);
QQuaternion TurnToward(const QQuaternion& from, const QQuaternion& to, float maxDegrees);

/// Turns `from` into `to` at a constant rate while its length changes linearly. `fraction` is clamped to 0..1.
QVector3D SweepBetween(QVector3D from, QVector3D to, float fraction);
