#include "storage/communication/NetTableCP_SMSType.h"

#include "foundation/ChaineCourte.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"

MK_COPIES_STOCKEES(TypeNetSMSTypeCP, TypeSMSTypeCP);
MK_COPIES_STOCKEES_LECTURE(TypeNetSMSTypeTrvAvant20_0_0, TypeSMSTypeCP);
MK_COPIES_STOCKEES_LECTURE(TypeNetSMSTypeQELAvant16_0_0, TypeSMSTypeCP);

namespace NetTableCP_SMSType {

TypeGenreIndividuMessage GenreIndividuMessageAvant20(int32_t AGenre) {
  switch (AGenre & 0x7F) {
    case 1:
      return GIM_Responsable;
    case 2:
      return GIM_Eleve;
    case 3:
    case 4:
      return GIM_Personnel;
    case 5:
      return GIM_MaitreDeStage;
    case 6:
      return GIM_IPR;
    case 7:
      return GIM_RespEntreprise;
    default:
      return GIM_Professeur;
  }
}

uint32_t OptionsVisibiliteAvant20(int32_t AOptions) {
  switch (AOptions) {
    case 4:
      return 2;
    case 25:
      return 12;
    case 34:
      return 20;
    case 36:
      return 32;
    case 45:
      return 36;
    case 53:
      return 41;
    case 70:
      return 52;
    default:
      return 0;
  }
}

Chaine OctetsEnChaine(const uint8_t* AOctets, int32_t ATaille) {
  return ChaineCourte::ChaineCourteAnsiEnChaine(AOctets, ATaille - 1);
}

TypeOrigineCreationSMSType OrigineDeLibelleVLM(const Chaine& ALibelle) {
  if (ALibelle == LoadResString(rsStockageSMSAbsence)) return OCSMST_Pre_RespAbsenceEleve;
  if (ALibelle == LoadResString(rsStockageSMSAbsenceOuverte)) return OCSMST_Pre_RespAbsenceEleveOuverte;
  if (ALibelle == LoadResString(rsStockageSMSAbsenceCoursManque)) return OCSMST_Pre_RespCoursManqueEleve;
  if (ALibelle == LoadResString(rsStockageSMSRetard)) return OCSMST_Pre_RespRetardEleve;
  return OCSMST_Utilisateur;
}

}  // namespace NetTableCP_SMSType

using namespace NetTableCP_SMSType;

namespace {

// Guardians and pupils see the templates sent to families; the others are
// kept to the school-life staff.
uint32_t NetTableCPSMSTypeOptionsDuDestinataire(TypeGenreIndividuMessage AGenre) {
  return AGenre == GIM_Responsable || AGenre == GIM_Eleve ? 45 : 36;
}

// The grades product's templates below 12, once their texts are read.
void NetTableCPSMSTypeDepuisVLM(TypeSMSTypeCP& AArticle, uint32_t AIdent, const Chaine& ALibelle,
                                const Chaine& ATexte, uint8_t ADestinataire, uint8_t AGenreInfo) {
  AArticle.Ident = AIdent;
  AArticle.Libelle = ALibelle;
  AArticle.Texte = ATexte;
  const TypeOrigineCreationSMSType origine = OrigineDeLibelleVLM(ALibelle);
  AArticle._OrigineCreation = origine;
  TypeCategorieMessage categorie = CM_Divers;
  switch (origine) {
    case OCSMST_Pre_RespAbsenceEleve:
    case OCSMST_Pre_RespAbsenceEleveOuverte:
    case OCSMST_Pre_RespCoursManqueEleve:
      categorie = CM_Absence;
      break;
    case OCSMST_Pre_RespRetardEleve:
      categorie = CM_Retard;
      break;
    default:
      if (AGenreInfo == SMS_Info_Eleve || AGenreInfo == SMS_Info_Absence)
        categorie = CM_Absence;
      else if (AGenreInfo == SMS_Info_Retard)
        categorie = CM_Retard;
      break;
  }
  AArticle._Categorie = categorie;
  TypeGenreIndividuMessage destinataire = GIM_Professeur;
  switch (ADestinataire) {
    case DESTINATAIRE_Eleve:
      destinataire = GIM_Eleve;
      break;
    case DESTINATAIRE_Responsable:
      destinataire = GIM_Responsable;
      break;
    case DESTINATAIRE_Personnel:
      destinataire = GIM_Personnel;
      break;
    default:
      break;
  }
  AArticle._GenreDestinataire = destinataire;
  AArticle.ProposeParDefaut = false;
  AArticle.ProduitsUtilisateurs = TypeProduitsMessage{PMK_VIRAMEL};
  AArticle._OptionsVisibilite = NetTableCPSMSTypeOptionsDuDestinataire(destinataire);
}

}  // namespace

MK_DEFINIR_CLASSE(TNetSMSTypeCP, TNetXiCommunProduits, nullptr)

void TNetSMSTypeCP::ConvertirDepuisNet(const TypeNetSMSTypeCP& ANet, TypeSMSTypeCP& AArticle,
                                       IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
}

void TNetSMSTypeCP::ConvertirVersNet(const TypeSMSTypeCP& AArticle, TypeNetSMSTypeCP& ANet,
                                     IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  ANet = TypeNetSMSTypeCP{};
  CopierChampsVersNet(AArticle, ANet);
}

MK_DEFINIR_CLASSE(TNetSMSTypeTrvAvant20_0_0, TNetXiCommunProduits, nullptr)

void TNetSMSTypeTrvAvant20_0_0::ConvertirDepuisNet(const TypeNetSMSTypeTrvAvant20_0_0& ANet,
                                                   TypeSMSTypeCP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle._GenreDestinataire = GenreIndividuMessageAvant20(ANet._GenreDestinataire);
  AArticle._OptionsVisibilite = InstanciateurNetXiTrv::Produit(GetNetBase()) == PMK_QEL
                                    ? OptionsVisibiliteAvant20(ANet._OptionsVisibilite)
                                    : static_cast<uint32_t>(ANet._OptionsVisibilite);
}

MK_DEFINIR_CLASSE(TNetSMSTypeVLMAvant12_0_0, TNetXiCommunProduits, nullptr)

void TNetSMSTypeVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetSMSTypeVLMAvant12_0_0& ANet,
                                                   TypeSMSTypeCP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte20 libelle = ANet.Libelle;
  const TypeChaineCourte160 texte = ANet.Texte;
  NetTableCPSMSTypeDepuisVLM(AArticle, ANet.Ident, libelle.EnChaine(), texte.EnChaine(), ANet.Destinataire,
                             ANet.GenreInfo);
}

MK_DEFINIR_CLASSE(TNetSMSTypeVLMAvant11_0_0, TNetXiTrv, nullptr)

void TNetSMSTypeVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetSMSTypeVLMAvant11_0_0& ANet,
                                                   TypeSMSTypeCP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  NetTableCPSMSTypeDepuisVLM(AArticle, ANet.Ident, OctetsEnChaine(ANet.Libelle, 21),
                             OctetsEnChaine(ANet.Texte, 161), ANet.Destinataire, ANet.GenreInfo);
}

MK_DEFINIR_CLASSE(TNetSMSTypeQELAvant16_0_0, TNetXiCommunProduits, nullptr)

void TNetSMSTypeQELAvant16_0_0::ConvertirDepuisNet(const TypeNetSMSTypeQELAvant16_0_0& ANet,
                                                   TypeSMSTypeCP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const TypeChaineCourte20 libelle = ANet.Libelle;
  const TypeChaineCourte160 texte = ANet.Texte;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = libelle.EnChaine();
  AArticle.Texte = texte.EnChaine();
  AArticle._OrigineCreation =
      AArticle.Libelle == LoadResString(rsStockageSMSBonneRentree) ? OCSMST_Expl_ProfBonneRentree : OCSMST_Utilisateur;
  AArticle._Categorie = CM_Divers;
  TypeGenreIndividuMessage destinataire = GIM_Professeur;
  if (ANet.GenreDestinataire == GDC_Responsable)
    destinataire = GIM_Responsable;
  else if (ANet.GenreDestinataire == GDC_Eleve)
    destinataire = GIM_Eleve;
  AArticle._GenreDestinataire = destinataire;
  AArticle.ProposeParDefaut = ANet.EstDefaut;
  AArticle.ProduitsUtilisateurs = TypeProduitsMessage{PMK_QEL};
  AArticle._OptionsVisibilite = NetTableCPSMSTypeOptionsDuDestinataire(destinataire);
}
