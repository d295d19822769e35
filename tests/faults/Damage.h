#pragma once

#include <QByteArrayList>

/// Copies of an XML document, each damaged in one way: cut short, a byte changed, an element dropped, doubled
/// or buried, a value or a declared type replaced, entities declared. The same copies at every run, `rounds`
/// for each of the ways.
QByteArrayList damagedCopies(const QByteArray &xml, int rounds);
