#include "storage/communication/NetTableTrv_SMSEnvoye.h"

#include "base/BaseXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/communication/NetTableCP_SMSType.h"
#include "storage/communication/NetTableTrv_LettreEnvoyee.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/communication/TableTrv_SMSEnvoye.h"
#include "tables/communication/TableTrv_SMSType.h"

MK_COPIES_STOCKEES_LECTURE(TypeNetSMSEnvoyeQELAvant16_0_0, TypeSMSEnvoyeCP);

MK_DEFINIR_CLASSE(TNetSMSEnvoye, TNetSMSEnvoyeCP, nullptr)
MK_DEFINIR_CLASSE(TNetSMSEnvoyeQELAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSMSEnvoyeVLMAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSMSEnvoyeVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSMSEnvoyeVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetSMSEnvoyeQELAvant16_0_0, TNetXiTrv, nullptr)

namespace {

// The tables of the individuals an SMS reaches: teachers to inspectors;
// companies have no telephone of their own.
TXiClientServeur_* NetSMSEnvoyeTableIndividus(TBaseXiTrv* ABase, int32_t AGenre) {
  return (AGenre & 0xFF) <= GIM_IPR ? NetTableTrv_LettreEnvoyee::TableIndividus(ABase, AGenre) : nullptr;
}

// The SMS template and its label, 0 allowed.
void NetSMSEnvoyeModele(TNetXiTrv* ANetXi, uint32_t AIdentSMSType, TypeSMSEnvoyeCP& AArticle,
                        IPtr<IResultat>& AErreur) {
  TXiSMSType* modeles = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi)->XiSMSType();
  AArticle.NumeroSMSType = IdentVersNumero(modeles, AIdentSMSType, false, 0, false, AErreur, ANetXi->GetXi());
  TypeSMSTypeCP modele;
  AArticle.LibelleSMSType = modeles != nullptr && AArticle.NumeroSMSType != 0 &&
                                    modeles->ArticleExiste(AArticle.NumeroSMSType) &&
                                    modeles->TryLireArticle(AArticle.NumeroSMSType, modele)
                                ? modele.Libelle
                                : Chaine();
}

// Both formats below 20: the kinds are old kinds.
template <class TStocke>
void NetSMSEnvoyeDepuisAvant20(TNetXiTrv* ANetXi, bool AEmploiDuTemps, const TStocke& ANet, uint8_t AProduit,
                               TypeSMSEnvoyeCP& AArticle, IPtr<IResultat>& AErreur) {
  using NetTableTrv_LettreEnvoyee::IndividuAvant20;
  AErreur.reset();
  const Chaine inexistant = LoadResString(rsStockageGenreDestinataireInexistantSMS);
  AArticle.Ident = ANet.Ident;
  AArticle.JVSMID = ANet.JVSMID;
  AArticle.DateEnvoi = ANet.DateEnvoi;
  AArticle.NomCible = ANet.NomCible;
  AArticle.NomClasseCible = ANet.NomClasseCible;
  AArticle.NomDestinataire = ANet.NomDestinataire;
  AArticle.TelDestinataire = ANet.TelDestinataire;
  AArticle.LibelleSMSType = ANet.LibelleSMSType;
  AArticle.Texte = ANet.Texte;
  AArticle.CodeStatut = ANet.CodeStatut;
  AArticle.Erreur = ANet.Erreur;
  AArticle.Cout = ANet.Cout;
  AArticle.EstExtrait = ANet.EstExtrait;
  AArticle.ProduitEnvoyeur = static_cast<TypeProduitMessage>(AProduit);
  AArticle._GenreCible = NetTableCP_SMSType::GenreIndividuMessageAvant20(ANet._GenreCible);
  AArticle._GenreDestinataire = NetTableCP_SMSType::GenreIndividuMessageAvant20(ANet._GenreDestinataire);
  AArticle.NumeroCible =
      IndividuAvant20(ANetXi, AEmploiDuTemps, ANet._GenreCible, ANet.IdentCible, inexistant, AErreur);
  AArticle.NumeroDestinataire =
      IndividuAvant20(ANetXi, AEmploiDuTemps, ANet._GenreDestinataire, ANet.IdentDestinataire, inexistant, AErreur);
  AArticle.NumeroSMSType = IdentVersNumero(InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi)->XiSMSType(),
                                           ANet.IdentSMSType, false, 0, false, AErreur, ANetXi->GetXi());
}

// The person a grades-product SMS below 12 was about, as recipient (an SMS
// about a pupil went to a guardian) or as target.
TypeGenreIndividuMessage NetSMSEnvoyeGenreVLM(uint8_t AGenreRessource, bool ACible) {
  switch (AGenreRessource & 0x7F) {
    case 0: return ACible ? GIM_Eleve : GIM_Responsable;
    case 2: return GIM_Responsable;
    case 3: return GIM_Personnel;
    case 4: return GIM_MaitreDeStage;
    default: return GIM_Professeur;
  }
}

// Both grades-product formats below 12, once their texts are read.
void NetSMSEnvoyeDepuisVLM(TNetXiTrv* ANetXi, uint32_t AIdent, const Chaine& AJVSMID, TDateTime ADateEnvoi,
                           uint8_t AGenreRessource, uint32_t AIdentRessource, uint32_t AIdentSMSType,
                           const Chaine& ATexte, const Chaine& ADestinataire, const Chaine& ATelDestinataire,
                           int32_t ACodeStatut, const Chaine& AErreurEnvoi, double ACout, TypeSMSEnvoyeCP& AArticle,
                           IPtr<IResultat>& AErreur) {
  using namespace NetTableTrv_LettreEnvoyee;
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  const uint8_t genre = AGenreRessource & 0x7F;
  AArticle.Ident = AIdent;
  AArticle.JVSMID = AJVSMID;
  AArticle.DateEnvoi = ADateEnvoi;
  const TypeGenreIndividuMessage destinataire = NetSMSEnvoyeGenreVLM(AGenreRessource, false);
  AArticle._GenreDestinataire = destinataire;
  AArticle.NumeroDestinataire = 0;
  if (genre >= 1 && genre <= 4) {
    AArticle.NumeroDestinataire =
        IdentVersNumero(TableIndividus(base, destinataire), AIdentRessource, true, 0, false, AErreur, ANetXi->GetXi());
  } else if (genre != 0) {
    ANetXi->AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageGenreDestinataireInexistantSMS));
  }
  AArticle.NomDestinataire = ADestinataire;
  AArticle.TelDestinataire = ATelDestinataire;
  const TypeGenreIndividuMessage cible = NetSMSEnvoyeGenreVLM(AGenreRessource, true);
  AArticle._GenreCible = cible;
  AArticle.NumeroCible = cible == GIM_Eleve ? IdentVersNumero(TableIndividus(base, GIM_Eleve), AIdentRessource, true, 0,
                                                              false, AErreur, ANetXi->GetXi())
                                            : AArticle.NumeroDestinataire;
  AArticle.NomCible = NomPrenomIndividu(base, cible, AArticle.NumeroCible);
  // A guardian or staff member no longer found keeps the name the SMS went to.
  if ((genre == 2 || genre == 3) && AArticle.NumeroDestinataire == 0) AArticle.NomCible = AArticle.NomDestinataire;
  AArticle.NomClasseCible =
      cible == GIM_Eleve ? NomClasseEleveALaDate(base, AArticle.NumeroCible, ADateEnvoi) : Chaine();
  NetSMSEnvoyeModele(ANetXi, AIdentSMSType, AArticle, AErreur);
  AArticle.ProduitEnvoyeur = PMK_VIRAMEL;
  AArticle.Texte = ATexte;
  AArticle.CodeStatut = ACodeStatut;
  AArticle.Erreur = AErreurEnvoi;
  AArticle.Cout = ACout;
  AArticle.EstExtrait = true;
}

}  // namespace

void TNetSMSEnvoye::TraduireIndividusVersArticle(const TypeNetSMSEnvoyeCP& ANet, TypeSMSEnvoyeCP& AArticle,
                                                 IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  AArticle.NumeroDestinataire = 0;
  AArticle.NumeroCible = 0;
  if (TXiClientServeur_* table = NetSMSEnvoyeTableIndividus(base, ANet._GenreDestinataire))
    AArticle.NumeroDestinataire = IdentVersNumero(table, ANet.IdentDestinataire, false, 0, false, AErreur, GetXi());
  if (TXiClientServeur_* table = NetSMSEnvoyeTableIndividus(base, ANet._GenreCible))
    AArticle.NumeroCible = IdentVersNumero(table, ANet.IdentCible, false, 0, false, AErreur, GetXi());
}

void TNetSMSEnvoye::TraduireIndividusVersNet(const TypeSMSEnvoyeCP& AArticle, TypeNetSMSEnvoyeCP& ANet,
                                             IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  ANet.IdentDestinataire = 0;
  ANet.IdentCible = 0;
  if (TXiClientServeur_* table = NetSMSEnvoyeTableIndividus(base, AArticle._GenreDestinataire))
    ANet.IdentDestinataire = NumeroVersIdent(table, AArticle.NumeroDestinataire, false, 0, false, AErreur, GetXi());
  if (TXiClientServeur_* table = NetSMSEnvoyeTableIndividus(base, AArticle._GenreCible))
    ANet.IdentCible = NumeroVersIdent(table, AArticle.NumeroCible, false, 0, false, AErreur, GetXi());
}

void TNetSMSEnvoyeQELAvant20_0_0::ConvertirDepuisNet(const TypeNetSMSEnvoyeQELAvant20_0_0& ANet,
                                                     TypeSMSEnvoyeCP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  NetSMSEnvoyeDepuisAvant20(this, true, ANet, static_cast<uint8_t>(ANet.ProduitEnvoyeur), AArticle, AErreur);
}

void TNetSMSEnvoyeVLMAvant20_0_0::ConvertirDepuisNet(const TypeNetSMSEnvoyeVLMAvant20_0_0& ANet,
                                                     TypeSMSEnvoyeCP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  NetSMSEnvoyeDepuisAvant20(this, false, ANet, ANet.ProduitEnvoyeur, AArticle, AErreur);
}

void TNetSMSEnvoyeVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetSMSEnvoyeVLMAvant12_0_0& ANet,
                                                     TypeSMSEnvoyeCP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  const TypeChaineCourte15 jvsmid = ANet.JVSMID;
  const TypeChaineCourte160 texte = ANet.Texte;
  const TypeChaineCourte46 destinataire = ANet.Destinataire;
  const TypeChaineCourte20 telephone = ANet.TelDestinataire;
  const TypeChaineCourte100 erreur = ANet.Erreur;
  NetSMSEnvoyeDepuisVLM(this, ANet.Ident, jvsmid.EnChaine(), ANet.DateEnvoi, ANet.GenreRessource, ANet.IdentRessource,
                        ANet.IdentSMSType, texte.EnChaine(), destinataire.EnChaine(), telephone.EnChaine(),
                        ANet.CodeStatut, erreur.EnChaine(), ANet.Cout, AArticle, AErreur);
}

void TNetSMSEnvoyeVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetSMSEnvoyeVLMAvant11_0_0& ANet,
                                                     TypeSMSEnvoyeCP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  using NetTableCP_SMSType::OctetsEnChaine;
  NetSMSEnvoyeDepuisVLM(this, ANet.Ident, OctetsEnChaine(ANet.JVSMID, 20), ANet.DateEnvoi, ANet.GenreRessource,
                        ANet.IdentRessource, ANet.IdentSMSType, OctetsEnChaine(ANet.Texte, 161),
                        OctetsEnChaine(ANet.Destinataire, 47), OctetsEnChaine(ANet.TelDestinataire, 21),
                        ANet.CodeStatut, OctetsEnChaine(ANet.Erreur, 101), ANet.Cout, AArticle, AErreur);
}

void TNetSMSEnvoyeQELAvant16_0_0::ConvertirDepuisNet(const TypeNetSMSEnvoyeQELAvant16_0_0& ANet,
                                                     TypeSMSEnvoyeCP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  using namespace NetTableTrv_LettreEnvoyee;
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  const TypeChaineCourte15 jvsmid = ANet.JVSMID;
  const TypeChaineCourte20 telephone = ANet.Telephone;
  const TypeChaineCourte100 erreur = ANet.Erreur;
  const TypeChaineCourte160 texte = ANet.Texte;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.JVSMID = jvsmid.EnChaine();
  AArticle.NumeroDestinataire = 0;
  AArticle.NomDestinataire.clear();
  if (ANet.GenreDestinataire > GIM_RespEntreprise) {
    // A damaged kind: the row is kept without recipient and the fault shown.
    AArticle._GenreDestinataire =
        ValeurEnumerationStockee(this, AErreur, ANet.GenreDestinataire, GIM_RespEntreprise + 1, u"GenreDestinataire");
  } else {
    const auto destinataire = static_cast<TypeGenreIndividuMessage>(ANet.GenreDestinataire);
    AArticle._GenreDestinataire = Type_GenreIndividuMessage::GenreIndividuMessageEnEntier(destinataire);
    if (destinataire <= GIM_Eleve)
      AArticle.NumeroDestinataire =
          IdentVersNumero(TableIndividus(base, destinataire), ANet.IdentDestinataire, true, 0, false, AErreur, GetXi());
    else
      AjouterErreurConversionLecture(AErreur, LoadResString(rsStockageGenreDestinataireInexistantSMS));
    AArticle.NomDestinataire = NomPrenomIndividu(base, destinataire, AArticle.NumeroDestinataire);
  }
  AArticle.TelDestinataire = telephone.EnChaine();
  AArticle._GenreCible = AArticle._GenreDestinataire;
  AArticle.NumeroCible = AArticle.NumeroDestinataire;
  AArticle.NomCible = AArticle.NomDestinataire;
  AArticle.NomClasseCible.clear();
  NetSMSEnvoyeModele(this, ANet.IdentSMSType, AArticle, AErreur);
  AArticle.ProduitEnvoyeur = PMK_QEL;
  AArticle.Texte = texte.EnChaine();
  AArticle.Erreur = erreur.EnChaine();
  AArticle.EstExtrait = true;
}

TNetXi* TInstanciateurSMSEnvoye::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TypeProduitMorvaneKelsa produit = Produit(ANetBase);
  TNetXiClass classe = ClasseNetXi<TNetSMSEnvoye>();
  if (produit == PMK_QEL && VersionInferieure(ANetBase, {16}))
    classe = ClasseNetXi<TNetSMSEnvoyeQELAvant16_0_0>();
  else if (produit == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetSMSEnvoyeVLMAvant11_0_0>();
  else if (produit == PMK_VIRAMEL && VersionInferieure(ANetBase, {12}))
    classe = ClasseNetXi<TNetSMSEnvoyeVLMAvant12_0_0>();
  else if (produit == PMK_VIRAMEL && VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetSMSEnvoyeVLMAvant20_0_0>();
  else if (produit == PMK_QEL && VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetSMSEnvoyeQELAvant20_0_0>();
  return Enregistrer(ANetBase, classe, TXiSMSEnvoye::StaticClass(), u"SMSENVOYE", u".SMS",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
}
