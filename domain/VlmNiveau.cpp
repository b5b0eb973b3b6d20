#include "domain/VlmNiveau.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "domain/OutilsCurseur.h"
#include "platform/Conversions.h"
#include "tables/structure/TableTrv_Niveau.h"

namespace {

TXiNiveau* TableNiveaux() {
  TBaseXiTrv* base = BaseXiVlm::BaseXiCourante();
  return base != nullptr ? base->XiNiveau() : nullptr;
}

}  // namespace

bool TNiveau::LeNiveauNumeroEstLeNiveau(uint32_t ANumero, TypeEnumereLibelleNiveauParDefaut ANiveauRecherche) {
  TXiNiveau* niveaux = TableNiveaux();
  TypeNiveau niveau;
  if (niveaux == nullptr || ANumero == 0 || !niveaux->TryLireArticle(ANumero, niveau)) return false;
  return niveau.Libelle == cLibellesNiveauParDefaut[ANiveauRecherche];
}

bool TNiveau::LeNiveauNumeroEstLeNiveauPremiere(uint32_t ANumero) {
  return LeNiveauNumeroEstLeNiveau(ANumero, NiveauPremiere);
}

bool TNiveau::LeNiveauNumeroEstLeNiveauTerminale(uint32_t ANumero) {
  return LeNiveauNumeroEstLeNiveau(ANumero, NiveauTerminale);
}

Chaine TNiveau::StrLibelle(uint32_t ANumero, bool AAvecNumeroNiveau) {
  TXiNiveau* niveaux = TableNiveaux();
  TypeNiveau niveau;
  niveaux->LireArticle(ANumero, niveau);
  if (!AAvecNumeroNiveau) return niveau.Libelle;
  return niveau.Libelle + u"(" + IntToStr(niveaux->RangNiveauPredefini(ANumero)) + u")";
}

uint32_t TNiveau::NumeroNiveauQuatriemeOuTroisieme(uint32_t AGenre) {
  TXiNiveau* niveaux = TableNiveaux();
  if (niveaux == nullptr || AGenre > 1) return 0;
  const uint32_t numero = niveaux->NumeroNiveauDeOrigine(AGenre == 0 ? TypeOrigineCreationNiveau::OCN_Pre_4EME
                                                                     : TypeOrigineCreationNiveau::OCN_Pre_3EME);
  return numero != 0 && niveaux->ArticleExiste(numero) ? numero : 0;
}

bool TNiveau::ParcourirNiveaux(const TypeFonctionParcours& AVisiteur) {
  TXiNiveau* niveaux = TableNiveaux();
  if (niveaux == nullptr) return false;
  TGardeCurseur garde(niveaux);
  return OutilsCurseur::ParcourirIndexDepuisPremier<TypeNiveau>(niveaux->GestionCourant(), niveaux->IndexCreation(),
                                                                [&](const TypeNiveau&) { return AVisiteur(); });
}
