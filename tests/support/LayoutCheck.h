// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QWidget;

namespace corvane::test {

// What a user would see clipped or colliding in a shown, laid-out window, one readable line per problem:
// - a caption (label, button, check box, option, tool button, frame title) or list entry wider or taller than
//   the room its control gives it, measured with the control's own font and style;
// - a word-wrapped label whose lines need more height than it has;
// - two controls, neither inside the other, that overlap, apart from a title or message and its shadow
//   (X and XShaddow);
// - a control that reaches outside its frame's inner area or its container.
// allowedOverlaps names what is stacked on purpose: "a/b" lets a and b overlap each other, a bare name lets
// that control overlap any other (a background shape under several labels).
QStringList LayoutProblems(QWidget* window, const QStringList& allowedOverlaps = {});

} // namespace corvane::test
