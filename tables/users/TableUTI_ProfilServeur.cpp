#include "tables/users/TableUTI_ProfilServeur.h"

#include "tables/users/SynchronisationTablesUTI.h"

MK_DEFINIR_CLASSE(TXiProfilServeur, TXiClientServeur<TypeProfilServeur>, nullptr)

namespace {

class TEtatTransactionXiProfilServeur : public TEtatTransactionXiClientServeur {
 public:
  uint32_t FNumeroProfilCourant = 0;
};

}  // namespace

TXiProfilServeur::TXiProfilServeur() {
  FIndexNom = DeclarerIndex(true, {u"Nom"});
  FIndexPortTcpEcoute = DeclarerIndex(true, {u"PortTcpEcoute"});
  FIndexEnServiceCharge = DeclarerIndex(false, {u"EnService", u"Charge"});
}

TEtatTransactionXi* TXiProfilServeur::CreerEtat() const { return new TEtatTransactionXiProfilServeur(); }

void TXiProfilServeur::CopierEtat(TEtatTransactionXi& AEtat, TypeSensCopieEtat ASens) {
  TXiClientServeur<TypeProfilServeur>::CopierEtat(AEtat, ASens);
  if (!FCopieProfilCourant) return;
  auto& etat = static_cast<TEtatTransactionXiProfilServeur&>(AEtat);
  if (ASens == cpeVersEtat)
    etat.FNumeroProfilCourant = FNumeroProfilCourant;
  else
    FNumeroProfilCourant = etat.FNumeroProfilCourant;
}

void TXiProfilServeur::Vider() {
  TXiClientServeur<TypeProfilServeur>::Vider();
  FNumeroProfilCourant = 0;
}

void TXiProfilServeur::InitialiserArticle(TypeProfilServeur& AArticle) {
  TXiClientServeur<TypeProfilServeur>::InitialiserArticle(AArticle);
  AArticle.Synchronise = true;
  AArticle.Iconifier = false;
  AArticle.DemarrerEnService = false;
}

void TXiProfilServeur::Desynchroniser() { DesynchroniserTable(*this); }

void TXiProfilServeur::SupprimerNonSynchronises() { SupprimerNonSynchronisesTable(*this); }

void TXiProfilServeur::Fusionner(TXiProfilServeur* ASource) {
  if (ASource == nullptr) return;
  FusionnerTable(*this, *ASource, [](TypeProfilServeur&) {});
}
