#include "services/communication/ImplServiceTrv_PublicationSurInternet.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"

MK_DEFINIR_CADRE_SERVICE(TServicePublicationSurInternet, IServicePublicationSurInternet,
                         DescriptionServicePublicationSurInternet, cMasqueClientsTrvEtVlm)

namespace {

// The change of a value that keeps its default and a changed-by-user flag:
// the row checked as modifiable and read; when its value differs from
// AValeur, or the change is not the user's and the default differs, the
// value (and, not by the user, the default) set, the flag set and the row
// written; otherwise nothing is written.
template <class TValeur, class TChampValeur, class TChampDrapeau>
void ModificationAvecDefaut(TXiPublicationSurInternet& ATable, uint32_t ANumero, TChampValeur AValeurChamp,
                            TChampValeur ADefautChamp, TChampDrapeau AModifieChamp, const TValeur& AValeur,
                            bool AModifie) {
  TServicesBase::VerifierArticleModifiable(&ATable, ANumero);
  TypePublicationSurInternet reglage;
  ATable.LireArticle(ANumero, reglage);
  if (reglage.*AValeurChamp == AValeur && (AModifie || reglage.*ADefautChamp == AValeur)) return;
  reglage.*AValeurChamp = AValeur;
  if (!AModifie) reglage.*ADefautChamp = AValeur;
  reglage.*AModifieChamp = AModifie;
  Ecriture(ATable, ANumero, reglage);
}

}  // namespace

TXiPublicationSurInternet& TServicePublicationSurInternet::Xi() const { return *BaseTrv().XiPublicationSurInternet(); }

void TServicePublicationSurInternet::CreerSurModele(TypePublicationSurInternet& APublicationSurInternet,
                                                    uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), APublicationSurInternet);
}

void TServicePublicationSurInternet::Creer(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice,
                                           TypeHttpVariable ATypeVariable, const Chaine& AValeur,
                                           uint32_t ARangPublication, bool APublie, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypePublicationSurInternet& AReglage) {
    AReglage.IdentPere = AIdentPere;
    AReglage.Nom = ANom;
    AReglage.Indice = AIndice;
    AReglage.TypeVariable = ATypeVariable;
    AReglage.Valeur = AValeur;
    AReglage.ValeurParDefaut = AValeur;
    AReglage.ValeurModifie = false;
    AReglage.Rang = ARangPublication;
    AReglage.RangParDefaut = ARangPublication;
    AReglage.RangModifie = false;
    AReglage.Publie = APublie;
    AReglage.PublieParDefaut = APublie;
    AReglage.PublieModifie = false;
  });
}

void TServicePublicationSurInternet::Modifier(uint32_t ANumeroPublicationSurInternet,
                                              TypePublicationSurInternet& APublicationSurInternet) {
  Verifier(&Xi(), ANumeroPublicationSurInternet, Controle::Modifiable);
  RemplacementSurModele(Xi(), ANumeroPublicationSurInternet, APublicationSurInternet);
}

void TServicePublicationSurInternet::ModifierValeur(uint32_t ANumeroPublicationSurInternet, const Chaine& AValeur,
                                                    bool AValeurModifie) {
  ModificationAvecDefaut(Xi(), ANumeroPublicationSurInternet, &TypePublicationSurInternet::Valeur,
                         &TypePublicationSurInternet::ValeurParDefaut, &TypePublicationSurInternet::ValeurModifie,
                         AValeur, AValeurModifie);
}

void TServicePublicationSurInternet::ModifierRang(uint32_t ANumeroPublicationSurInternet, uint32_t ARangPublication,
                                                  bool ARangModifie) {
  ModificationAvecDefaut(Xi(), ANumeroPublicationSurInternet, &TypePublicationSurInternet::Rang,
                         &TypePublicationSurInternet::RangParDefaut, &TypePublicationSurInternet::RangModifie,
                         ARangPublication, ARangModifie);
}

void TServicePublicationSurInternet::ModifierIndice(uint32_t ANumeroPublicationSurInternet, uint32_t AIndice) {
  TXiPublicationSurInternet& table = Xi();
  Verifier(&table, ANumeroPublicationSurInternet, Controle::Modifiable);
  TypePublicationSurInternet reglage;
  table.LireArticle(ANumeroPublicationSurInternet, reglage);
  if (reglage.Indice == AIndice) return;
  reglage.Indice = AIndice;
  Ecriture(table, ANumeroPublicationSurInternet, reglage);
}

void TServicePublicationSurInternet::ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie,
                                                    bool APublieModifie) {
  ModificationAvecDefaut(Xi(), ANumeroPublicationSurInternet, &TypePublicationSurInternet::Publie,
                         &TypePublicationSurInternet::PublieParDefaut, &TypePublicationSurInternet::PublieModifie,
                         Boolean(APublie), APublieModifie);
}

void TServicePublicationSurInternet::Supprimer(uint32_t ANumeroPublicationSurInternet) {
  Suppression(Xi(), ANumeroPublicationSurInternet, Controle::Existence);
}
