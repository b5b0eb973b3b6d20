#pragma once
// TRequetesSuppressionArticleTessarin: remembers the deletion of an article
// that came from the base of origin of the sibling grade book, so that the next
// import can tell the grade book. Articles created since that base (ident above
// the table's counter of origin) are not remembered. The base, the counters and
// the deleted-article record are the base object's and its grade-book settings'
// (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "platform/Texte.h"

class TArticlesSupprimes;
class TBaseXi;
class TCompteurIdentBaseDOrigine;
class TXiClientServeur_;

class TRequetesSuppressionArticleTessarin : public TRequetesXi {
  MK_CLASSE(TRequetesSuppressionArticleTessarin);

 public:
  // ABase gives the list of its tables, in creation order.
  TRequetesSuppressionArticleTessarin(TBaseXi* ABase, TCompteurIdentBaseDOrigine* ACompteurIdentBaseDOrigine,
                                      TArticlesSupprimes* AArticlesSupprimes);

  // The first table of the base, in creation order, whose class name is exactly
  // ANomClasse (same case); nil when none.
  TXiClientServeur_* TableDeNomDeClasse(const Chaine& ANomClasse) const;
  // Records the deletion of article ANumero of the table of that class when its
  // ident is at most the table's counter of origin. Lets the table's
  // EExceptionArticleInexistant pass for a number that designates no article;
  // raises Exception when no table of the base has that class.
  void EnregistrerSuppression(const Chaine& ANomClasse, uint32_t ANumero);

 private:
  TBaseXi* FBase;
  TCompteurIdentBaseDOrigine* FCompteurIdentBaseDOrigine;
  TArticlesSupprimes* FArticlesSupprimes;
};
