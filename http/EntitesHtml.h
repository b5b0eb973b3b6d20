#pragma once
// The named character references of HTML 4.01 (the Latin-1 characters 160
// to 255, the symbols and Greek letters, the special characters), 252 in
// all, for encoding and decoding HTML texts such as mail bodies with the
// operations of TEntitesSgml. The program's table is created on first use
// (from any thread), only read afterwards, and freed by the finalisers at exit.
#include "foundation/EntitesSgml.h"

class TEntitesHtml : public TEntitesSgml {
  MK_CLASSE(TEntitesHtml);

 public:
  // The SGML table (" & < >) and the 248 other references.
  TEntitesHtml();

  static const TEntitesHtml& Instance();
  static void Finaliser();
};
