#include "tables/users/TableUTI_Utilisateur.h"

#include "tables/users/SynchronisationTablesUTI.h"
#include "tables/communication/TableCP_LiveEdu.h"

MK_DEFINIR_CLASSE(TXiUtilisateur, TXiClientServeur<TypeUtilisateur>, nullptr)

namespace {

// The built-in accounts and the protected set follow rollbacks.
class TEtatTransactionXiUtilisateur : public TEtatTransactionXiClientServeur {
 public:
  TypeEnsembleCardinal FUtilisateursProteges;
  uint32_t FNumeroSuperviseur = 0;
  uint32_t FNumeroInvite = 0;
};

}  // namespace

TXiUtilisateur::TXiUtilisateur(TXiLiveEdu* ALiveEdu) : FLiveEdu(ALiveEdu) {
  FIndexLoginUtilisateur = DeclarerIndex(true, {u"LoginUtilisateur"});
  FIndexNomUtilisateur = DeclarerIndex(true, {u"NomUtilisateur"});
  FIndexGenreUtilisateur = DeclarerIndex(false, {u"GenreUtilisateur"});
  FIndexNumeroLiveEdu = DeclarerIndex(false, {u"NumeroLiveEdu"});
}

TEtatTransactionXi* TXiUtilisateur::CreerEtat() const { return new TEtatTransactionXiUtilisateur(); }

void TXiUtilisateur::CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) {
  TXiClientServeur<TypeUtilisateur>::CopierEtat(AEtat, ASens);
  auto& etat = static_cast<TEtatTransactionXiUtilisateur&>(AEtat);
  if (ASens == cpeVersEtat) {
    etat.FUtilisateursProteges = FUtilisateursProteges;
    etat.FNumeroSuperviseur = FNumeroSuperviseur;
    etat.FNumeroInvite = FNumeroInvite;
  } else {
    FUtilisateursProteges = etat.FUtilisateursProteges;
    FNumeroSuperviseur = etat.FNumeroSuperviseur;
    FNumeroInvite = etat.FNumeroInvite;
  }
}

bool TXiUtilisateur::EstModifiable(uint32_t ANumero) {
  return TXiClientServeur<TypeUtilisateur>::EstModifiable(ANumero) && !FUtilisateursProteges.Contient(ANumero);
}

bool TXiUtilisateur::EstSupprimable(uint32_t ANumero) {
  return TXiClientServeur<TypeUtilisateur>::EstSupprimable(ANumero) && !FUtilisateursProteges.Contient(ANumero);
}

void TXiUtilisateur::Vider() {
  TXiClientServeur<TypeUtilisateur>::Vider();
  FNumeroSuperviseur = 0;
  FNumeroInvite = 0;
  FUtilisateursProteges.Vider();
}

void TXiUtilisateur::DeclarerReferences() {
  TXiClientServeur<TypeUtilisateur>::DeclarerReferences();
  DeclarerReference(u"NumeroLiveEdu", FLiveEdu, true);
}

void TXiUtilisateur::InitialiserArticle(TypeUtilisateur& AArticle) {
  TXiClientServeur<TypeUtilisateur>::InitialiserArticle(AArticle);
  AArticle.LoginUtilisateur.SetLogin(u"");
  AArticle.MotDePasse.SetMotDePasse(u"");
  AArticle.AdminPotentiel = true;
  AArticle.Synchronise = true;
  AArticle.GenreUtilisateur = GU_Standard;
}

bool TXiUtilisateur::ProtegerUtilisateur(uint32_t ANumero) { return FUtilisateursProteges.Ajouter(ANumero); }

uint32_t TXiUtilisateur::GetNumeroDeLogin(const TypeLoginCrypte& ALogin) {
  TypeUtilisateur cle{};
  cle.LoginUtilisateur = ALogin;
  return FIndexLoginUtilisateur->NumeroPremierEgal(cle, 1);
}

void TXiUtilisateur::Desynchroniser() { DesynchroniserTable(*this); }

void TXiUtilisateur::SupprimerNonSynchronises() { SupprimerNonSynchronisesTable(*this); }

void TXiUtilisateur::Fusionner(TXiUtilisateur* ASource) {
  if (ASource == nullptr) return;
  FusionnerTable(*this, *ASource, [this, ASource](TypeUtilisateur& AArticle) {
    AArticle.NumeroLiveEdu = TraduireNumeroParIdent(AArticle.NumeroLiveEdu, ASource->FLiveEdu, FLiveEdu);
  });
}
