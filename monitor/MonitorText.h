// The text work of one monitor append, apart from the control: line ends made uniform, the
// frame cut into its header piece and its data, and the colour that each piece takes.
#pragma once

namespace monitor {

// Folds each CR LF and LF CR pair into one LF and turns any other CR into an LF, in place, up to
// the first NUL (pairs are matched from the left). Returns the new length.
int FixLineEnds(char* text);

// The header piece: the header line, one LF and a NUL. A longer header line is cut to fit.
constexpr int kHeaderPieceSize = 2700;
constexpr int kMaxHeaderLine = kHeaderPieceSize - 2;

// Cuts a text whose line ends are fixed, through the shared tokenizer: the LFs at its start are
// dropped, its first line goes into header with one LF added (a text of LFs only goes there
// whole), and the LF that ended that line is overwritten with a NUL. Returns the data piece,
// everything behind that LF (possibly empty), or null when no LF ended the header line.
const char* CutHeader(char* text, char (&header)[kHeaderPieceSize]);

enum class PieceColour { Text, Head, Own };

// A piece with "Fm" at positions 3 and 4 is a header line: the own colour when the own call
// occurs anywhere in it (case-sensitive), else the header colour. Otherwise a piece that starts
// with ":>" takes the own colour, and any other the colour of other text.
PieceColour ChoosePieceColour(const char* piece, const char* ownCall);

}  // namespace monitor
