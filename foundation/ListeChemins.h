#pragma once
// A list of folders searched in order for a file: the search paths of the
// HTTP servers and of the published files. Its text form joins the folders
// with ";".
#include "platform/ListeChaines.h"

class TListeChemins : public TStringList {
  MK_CLASSE(TListeChemins);

 public:
  static constexpr Char kDelimiteur = u';';

  TListeChemins() = default;

  // The folders joined by ";"; a folder holding ";", a blank or a double
  // quote is written between double quotes, its quotes doubled.
  Chaine GetEnChaine() const;
  // Reads a ";"-separated text: each folder is taken whole (blanks do not
  // split it); a part between double quotes is read as written above.
  void SetEnChaine(const Chaine& AValeur);
  // For each folder in order, the folder joined with aNomRelatif; True with
  // the first that is an existing file, else False and an empty name. The
  // name usually comes from a request: a name that would leave the folders
  // (a root, a drive, "..") is never looked for, and empty folders are
  // skipped.
  bool TrouverFichier(const Chaine& aNomRelatif, Chaine& aNomComplet) const;
};
