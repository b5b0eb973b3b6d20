#pragma once
// TCommandeTransfererLogHier: the main server asks this program to copy the
// statistics journals' files of yesterday into a folder. It runs on the main
// thread when it arrives and answers nothing; the program-wide list of
// statistics providers does the copy, confining the folder under its root
// (shell/ListeFournisseurLogStatistiques.h).
//
// Request form after the base command's: the folder (string).
//   "TCOMMANDETRANSFERERLOGHIER" (class), 00 (no reply), 05000000 "stats"
#include "datacore/OrdreReseau.h"

class TCommandeTransfererLogHier : public TCommandeReseau {
  MK_SERIALIZABLE(TCommandeTransfererLogHier, TCommandeReseau);

 public:
  explicit TCommandeTransfererLogHier(bool ALiberationAuto = false);

  Chaine Repertoire;

  void EcrireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void LireRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // The copy by the registered statistics-provider list; nothing without one.
  void Traiter(IPtr<IResultat>& AResultat) override;
};

// Declares the command, so that the link rebuilds it from its name.
void DeclarerCommandeTransfererLogHier();
