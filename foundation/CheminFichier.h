#pragma once
// Building paths: joining a folder and a name, testing that something is
// there, expanding %NAME% environment variables, the temporary folder.
// Stored paths may use "\" or "/"; the paths built here use "/".
//
// A name that comes from outside (a request, an order, the main server, a
// base file) is joined to its folder with MakeConfine, never with Make: it
// must stay inside that folder.
#include "foundation/ClasseFinalisable.h"
#include "platform/Texte.h"

class TPath : public TClasseNonInstanciable {
  MK_CLASSE(TPath);

 public:
  // AFileName itself when ADirectory is empty or AFileName is rooted (a
  // separator, a drive or a UNC name first); otherwise ADirectory, a
  // separator when it has none at its end, and AFileName. With AExpand the
  // result is then made absolute against the current folder ("." and ".."
  // resolved).
  static Chaine Make(const Chaine& ADirectory, const Chaine& AFileName, bool AExpand = false);
  // Joins ANom to ADirectory as Make does, only when ANom is relative and
  // cannot climb out of ADirectory ("..", a root, a drive); false (and an
  // empty APath) otherwise.
  static bool MakeConfine(const Chaine& ADirectory, const Chaine& ANom, Chaine& APath);
  static bool EstNomConfine(const Chaine& ANom);
  // A file or a folder is there (links followed).
  static bool Exists(const Chaine& APath);
  // Each %NAME% of a set variable replaced by its value; an unset or empty
  // name and a lone % stay as they are.
  static Chaine SubstituerVariablesDEnvironnement(const Chaine& APath);
  // The system's temporary folder, with its final separator.
  static Chaine RepertoireTemporaire();
};
