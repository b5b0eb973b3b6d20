#include "tables/users/TableUTI_GroupeUtilisateurs.h"

#include "tables/users/SynchronisationTablesUTI.h"
#include "tables/communication/TableCP_LiveEdu.h"

MK_DEFINIR_CLASSE(TXiGroupeUtilisateurs, TXiClientServeur<TypeGroupeUtilisateurs>, nullptr)

namespace {

// The administration group follows rollbacks; the protected set does not.
class TEtatTransactionXiGroupeUtilisateurs : public TEtatTransactionXiClientServeur {
 public:
  uint32_t FNumeroGroupeAdministration = 0;
};

}  // namespace

TXiGroupeUtilisateurs::TXiGroupeUtilisateurs(TXiLiveEdu* ALiveEdu) : FLiveEdu(ALiveEdu) {
  FIndexNom = DeclarerIndex(true, {u"Nom"});
  FIndexAutorisations = DeclarerIndex(false, {u"Autorisations"});
  FIndexNumeroLiveEdu = DeclarerIndex(false, {u"NumeroLiveEdu"});
}

TEtatTransactionXi* TXiGroupeUtilisateurs::CreerEtat() const { return new TEtatTransactionXiGroupeUtilisateurs(); }

void TXiGroupeUtilisateurs::CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) {
  TXiClientServeur<TypeGroupeUtilisateurs>::CopierEtat(AEtat, ASens);
  auto& etat = static_cast<TEtatTransactionXiGroupeUtilisateurs&>(AEtat);
  if (ASens == cpeVersEtat)
    etat.FNumeroGroupeAdministration = FNumeroGroupeAdministration;
  else
    FNumeroGroupeAdministration = etat.FNumeroGroupeAdministration;
}

bool TXiGroupeUtilisateurs::EstModifiable(uint32_t ANumero) {
  return TXiClientServeur<TypeGroupeUtilisateurs>::EstModifiable(ANumero) && !FGroupesProteges.Contient(ANumero);
}

bool TXiGroupeUtilisateurs::EstSupprimable(uint32_t ANumero) {
  return TXiClientServeur<TypeGroupeUtilisateurs>::EstSupprimable(ANumero) && !FGroupesProteges.Contient(ANumero);
}

void TXiGroupeUtilisateurs::Vider() {
  TXiClientServeur<TypeGroupeUtilisateurs>::Vider();
  FNumeroGroupeAdministration = 0;
  FGroupesProteges.Vider();
}

void TXiGroupeUtilisateurs::DeclarerReferences() {
  TXiClientServeur<TypeGroupeUtilisateurs>::DeclarerReferences();
  DeclarerReference(u"NumeroLiveEdu", FLiveEdu, true);
}

void TXiGroupeUtilisateurs::InitialiserArticle(TypeGroupeUtilisateurs& AArticle) {
  TXiClientServeur<TypeGroupeUtilisateurs>::InitialiserArticle(AArticle);
  AArticle.Autorisations = GA_Modif;
  AArticle.Droits.clear();
  AArticle.DelaiDeconnexion = 900;
  AArticle.Synchronise = true;
}

bool TXiGroupeUtilisateurs::ProtegerGroupe(uint32_t ANumero) { return FGroupesProteges.Ajouter(ANumero); }

void TXiGroupeUtilisateurs::Desynchroniser() { DesynchroniserTable(*this); }

void TXiGroupeUtilisateurs::SupprimerNonSynchronises() { SupprimerNonSynchronisesTable(*this); }

void TXiGroupeUtilisateurs::Fusionner(TXiGroupeUtilisateurs* ASource) {
  if (ASource == nullptr) return;
  FusionnerTable(*this, *ASource, [this, ASource](TypeGroupeUtilisateurs& AArticle) {
    AArticle.NumeroLiveEdu = TraduireNumeroParIdent(AArticle.NumeroLiveEdu, ASource->FLiveEdu, FLiveEdu);
  });
}
