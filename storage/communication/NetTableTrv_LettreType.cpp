#include "storage/communication/NetTableTrv_LettreType.h"

#include "base/BaseXiTrv.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/CheminFichier.h"
#include "foundation/Fichier.h"
#include "foundation/FluxSerialisable.h"
#include "foundation/LectureNonAlignee.h"
#include "foundation/Repertoire.h"
#include "services/interfaces/ServiceCP_FichierExterne.h"
#include "services/interfaces/ServiceTrv_LettreType.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/communication/NetTableCP_SMSType.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "tables/common/CleIndex.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/communication/TableTrv_LettreType.h"

MK_COPIES_STOCKEES_LECTURE(TypeNetLettreTypeTrvAvant20_0_0, TypeLettreTypeCP);
MK_COPIES_STOCKEES_LECTURE(TypeNetLettreTypeQELAvant16_0_0, TypeLettreTypeCP);

MK_DEFINIR_CLASSE(TNetLettreType, TNetLettreTypeCP, nullptr)
MK_DEFINIR_CLASSE(TNetLettreTypeTrvAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLettreTypeVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLettreTypeVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLettreTypeQELAvant16_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxLettreType, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace {

// The letter templates' documents.
constexpr uint32_t kNetLettreTypeGenreFichier = 2;

struct TypeNetLettreTypeLibelleVLM {
  const TResourceString* Libelle;
  TypeOrigineCreationLettreType Origine;
};

const TypeNetLettreTypeLibelleVLM kNetLettreTypeLibellesVLM[] = {
    {&rsStockageLettreTypePremierEnvoiAbsence, OCLT_Pre_RespAbsenceEleve1erEnvoi},
    {&rsStockageLettreTypePremierRappelAbsence, OCLT_Pre_RespAbsenceEleve1erRappel},
    {&rsStockageLettreTypeDeuxiemeRappelAbsence, OCLT_Pre_RespAbsenceEleve2emeRappel},
    {&rsStockageLettreTypePremierEnvoiRetard, OCLT_Pre_RespRetardEleve1erEnvoi},
    {&rsStockageLettreTypeDevoirSupplementaire, OCLT_Pre_RespPunitionDevoirSup},
    {&rsStockageLettreTypeExclusionCours, OCLT_Pre_RespPunitionExclusionCours},
    {&rsStockageLettreTypeRetenue, OCLT_Pre_RespPunitionRetenue},
    {&rsStockageLettreTypeTIG, OCLT_Pre_RespPunitionTIG},
    {&rsStockageLettreTypeAvertissement, OCLT_Pre_RespSanctionAvertissement},
    {&rsStockageLettreTypeBlame, OCLT_Pre_RespSanctionBlame},
    {&rsStockageLettreTypeExclusionDefinitive, OCLT_Pre_RespSanctionExclusionDefinitive},
    {&rsStockageLettreTypeExclusionTemporaire, OCLT_Pre_RespSanctionExclusionTemporaire},
    {&rsStockageLettreTypeExclusionInternat, OCLT_Pre_RespSanctionExclusionInternat},
    {&rsStockageLettreTypeExclusionDP, OCLT_Pre_RespSanctionExclusionDP},
    {&rsStockageLettreTypeCertifScoSimple, OCLT_Pre_RespCertifScoSimple},
    {&rsStockageLettreTypeCertifScoDouble, OCLT_Pre_RespCertifScoDouble},
    {&rsStockageLettreTypeDecharge, OCLT_Pre_RespDecharge},
    {&rsStockageLettreTypeASSR, OCLT_Pre_RespASSR},
    {&rsStockageLettreTypeSiteInternet, OCLT_Pre_RespSiteInternet},
    {&rsStockageLettreTypeVisiteMedicale, OCLT_Pre_RespVisiteMedicale},
    {&rsStockageLettreTypeMotDePasse, OCLT_Pre_ProfMotDePasse},
    {&rsStockageLettreTypeAbsencesStagiaire, OCLT_Pre_MDSAbsencesStagiaire},
    {&rsStockageLettreTypeConventionStageCLG, OCLT_Pre_MDSConventionStageCLG},
    {&rsStockageLettreTypeConventionStageLP, OCLT_Pre_MDSConventionStageLP},
    {&rsStockageLettreTypeEspaceAcademie, OCLT_Pre_IPREspaceAcademie},
    {&rsStockageLettreTypeEspaceEntreprise, OCLT_Pre_MDSEspaceEntreprise},
    {&rsStockageLettreTypeOrdreMission, OCLT_Pre_ProfStage},
};

// One default template.
struct TypeNetLettreTypePredefinie {
  const TResourceString* Libelle;
  const char16_t* Fichier;
  TypeOrigineCreationLettreType Origine;
  TypeCategorieMessage Categorie;
  TypeGenreIndividuMessage Destinataire;
  TypeGenreIndividuMessage Cible;
  uint32_t Options;
};

const TypeNetLettreTypePredefinie kNetLettreTypePredefiniesQEL[] = {
    {&rsStockageLettreTypeMotDePasse, u"PROF_MDP.COU", OCLT_Pre_ProfMotDePasse, CM_MotDePasse, GIM_Professeur,
     GIM_Professeur, 2},
    {&rsStockageLettreTypeDemandeDeRemplacement, u"PROF_DEMANDEREMP.COU", OCLT_Pre_ProfDemandeDeRemplacement,
     CM_DemandePourRemplacement, GIM_Professeur, GIM_Professeur, 32},
    {&rsStockageLettreTypeRemplacement, u"PROF_REMP.COU", OCLT_Pre_ProfRemplacement, CM_Remplacement, GIM_Professeur,
     GIM_Professeur, 32},
    {&rsStockageLettreTypeRecapAbsences, u"PROF_RECAPABS.COU", OCLT_Pre_ProfAbsencesProf, CM_Absence, GIM_Professeur,
     GIM_Professeur, 32},
    {&rsStockageLettreTypeConvocationsConseils, u"PROF_CONS.COU", OCLT_Pre_ProfConvocationsConseils, CM_Conseil,
     GIM_Professeur, GIM_Professeur, 32},
    {&rsStockageLettreTypeConvocationsConseils, u"RESP_CONSEIL.COU", OCLT_Pre_RespConvocationsConseils, CM_Conseil,
     GIM_Responsable, GIM_Responsable, 36},
    {&rsStockageLettreTypeConvocationsConseils, u"ELEV_CONS.COU", OCLT_Pre_EleveConvocationConseils, CM_Conseil,
     GIM_Eleve, GIM_Eleve, 36},
    {&rsStockageLettreTypeConvocationsConseils, u"PERS_CONSEIL.COU", OCLT_Pre_PersonnelConvocationConseils, CM_Conseil,
     GIM_Personnel, GIM_Personnel, 32},
    {&rsStockageLettreTypeCertificatScolarite, u"ELEVE_CERTIF.COU", OCLT_Pre_EleveCertifScoDouble, CM_Divers, GIM_Eleve,
     GIM_Eleve, 36},
};

const TypeNetLettreTypePredefinie kNetLettreTypePredefiniesVLM[] = {
    {&rsStockageLettreTypePremierEnvoiAbsence, u"ABS_ENV.COU", OCLT_Pre_RespAbsenceEleve1erEnvoi, CM_Absence,
     GIM_Responsable, GIM_Eleve, 36},
    {&rsStockageLettreTypePremierRappelAbsence, u"ABS_RAP1.COU", OCLT_Pre_RespAbsenceEleve1erRappel, CM_Absence,
     GIM_Responsable, GIM_Eleve, 36},
    {&rsStockageLettreTypeDeuxiemeRappelAbsence, u"ABS_RAP2.COU", OCLT_Pre_RespAbsenceEleve2emeRappel, CM_Absence,
     GIM_Responsable, GIM_Eleve, 36},
    {&rsStockageLettreTypePremierEnvoiRetard, u"RET_ENV.COU", OCLT_Pre_RespRetardEleve1erEnvoi, CM_Retard,
     GIM_Responsable, GIM_Eleve, 36},
    {&rsStockageLettreTypeDevoirSupplementaire, u"DEV_SUP.COU", OCLT_Pre_RespPunitionDevoirSup, CM_Devoir,
     GIM_Responsable, GIM_Eleve, 36},
    {&rsStockageLettreTypeExclusionCours, u"EXC_COUR.COU", OCLT_Pre_RespPunitionExclusionCours, CM_Exclusion,
     GIM_Responsable, GIM_Eleve, 36},
    {&rsStockageLettreTypeRetenue, u"RETENUE.COU", OCLT_Pre_RespPunitionRetenue, CM_Retenue, GIM_Responsable, GIM_Eleve,
     36},
    {&rsStockageLettreTypeTIG, u"TIG.COU", OCLT_Pre_RespPunitionTIG, CM_TIG, GIM_Responsable, GIM_Eleve, 36},
    {&rsStockageLettreTypeAvertissement, u"AVERTIS.COU", OCLT_Pre_RespSanctionAvertissement, CM_Sanction,
     GIM_Responsable, GIM_Eleve, 36},
    {&rsStockageLettreTypeBlame, u"BLAME.COU", OCLT_Pre_RespSanctionBlame, CM_Sanction, GIM_Responsable, GIM_Eleve, 36},
    {&rsStockageLettreTypeExclusionDefinitive, u"EXC_DEF.COU", OCLT_Pre_RespSanctionExclusionDefinitive, CM_Sanction,
     GIM_Responsable, GIM_Eleve, 36},
    {&rsStockageLettreTypeExclusionTemporaire, u"EXC_TEMP.COU", OCLT_Pre_RespSanctionExclusionTemporaire, CM_Sanction,
     GIM_Responsable, GIM_Eleve, 36},
    {&rsStockageLettreTypeExclusionInternat, u"EXC_INT.COU", OCLT_Pre_RespSanctionExclusionInternat, CM_Sanction,
     GIM_Responsable, GIM_Eleve, 36},
    {&rsStockageLettreTypeExclusionDP, u"EXC_DP.COU", OCLT_Pre_RespSanctionExclusionDP, CM_Sanction, GIM_Responsable,
     GIM_Eleve, 36},
    {&rsStockageLettreTypeCertifScoSimple, u"CERTIF_1.COU", OCLT_Pre_RespCertifScoSimple, CM_Divers, GIM_Responsable,
     GIM_Eleve, 36},
    {&rsStockageLettreTypeCertifScoDouble, u"CERTIF_2.COU", OCLT_Pre_RespCertifScoDouble, CM_Divers, GIM_Responsable,
     GIM_Eleve, 36},
    {&rsStockageLettreTypeDecharge, u"DECHARGE.COU", OCLT_Pre_RespDecharge, CM_Divers, GIM_Responsable, GIM_Eleve, 0},
    {&rsStockageLettreTypeASSR, u"ASSR.COU", OCLT_Pre_RespASSR, CM_Divers, GIM_Responsable, GIM_Eleve, 0},
    {&rsStockageLettreTypeSiteInternet, u"INTERNET.COU", OCLT_Pre_RespSiteInternet, CM_ResponsableSansEleve,
     GIM_Responsable, GIM_Responsable, 12},
    {&rsStockageLettreTypeVisiteMedicale, u"VISITMED.COU", OCLT_Pre_RespVisiteMedicale, CM_Infirmerie, GIM_Responsable,
     GIM_Eleve, 0},
    {&rsStockageLettreTypeMotDePasse, u"MDP_PROF.COU", OCLT_Pre_ProfMotDePasse, CM_MotDePasse, GIM_Professeur,
     GIM_Professeur, 2},
    {&rsStockageLettreTypeOrdreMission, u"OrdreDeMission.COU", OCLT_Pre_ProfStage, CM_Stage, GIM_Professeur, GIM_Eleve,
     20},
    {&rsStockageLettreTypeAbsencesStagiaire, u"ABS_MDS.COU", OCLT_Pre_MDSAbsencesStagiaire, CM_Absence,
     GIM_MaitreDeStage, GIM_Eleve, 52},
    {&rsStockageLettreTypeConventionStageCLG, u"CONV_CLG.COU", OCLT_Pre_MDSConventionStageCLG, CM_Stage,
     GIM_MaitreDeStage, GIM_Eleve, 20},
    {&rsStockageLettreTypeConventionStageLP, u"CONV_LYC.COU", OCLT_Pre_MDSConventionStageLP, CM_Stage,
     GIM_MaitreDeStage, GIM_Eleve, 20},
    {&rsStockageLettreTypeEspaceEntreprise, u"MDP_MDS.COU", OCLT_Pre_MDSEspaceEntreprise, CM_MotDePasse,
     GIM_MaitreDeStage, GIM_MaitreDeStage, 30},
    {&rsStockageLettreTypeEspaceAcademie, u"ACADEMIE.COU", OCLT_Pre_IPREspaceAcademie, CM_Divers, GIM_IPR, GIM_IPR, 41},
};

// Category and recipient of a grades-product template below 12.
void NetLettreTypeCategorieVLM(uint8_t ACategorie, TypeOrigineCreationLettreType AOrigine,
                               TypeCategorieMessage& ACategorieMessage, TypeGenreIndividuMessage& ADestinataire) {
  const uint8_t categorie = ACategorie & 0x7F;
  if (categorie <= 10) {
    ACategorieMessage = static_cast<TypeCategorieMessage>(categorie);
    ADestinataire = GIM_Responsable;
    return;
  }
  switch (categorie) {
    case 11:
      ACategorieMessage = AOrigine == OCLT_Pre_ProfMotDePasse ? CM_MotDePasse : CM_Divers;
      ADestinataire = GIM_Professeur;
      return;
    case 12:
      ACategorieMessage = CM_ResponsableSansEleve;
      ADestinataire = GIM_Responsable;
      return;
    case 13:
      ACategorieMessage = CM_MaitreDeStageSansEleve;
      ADestinataire = GIM_MaitreDeStage;
      return;
    case 14:
      ACategorieMessage = CM_AbsenceEtRetard;
      ADestinataire = GIM_MaitreDeStage;
      return;
    case 15:
      ACategorieMessage = CM_Absence;
      ADestinataire = GIM_MaitreDeStage;
      return;
    case 16:
      ACategorieMessage = CM_Retard;
      ADestinataire = GIM_MaitreDeStage;
      return;
    case 17:
      ACategorieMessage = CM_Divers;
      ADestinataire = GIM_Personnel;
      return;
    case 18:
      ACategorieMessage = CM_Divers;
      ADestinataire = GIM_IPR;
      return;
    case 19:
      ACategorieMessage = CM_AbsenceRepas;
      ADestinataire = GIM_Responsable;
      return;
    case 20:
      ACategorieMessage = CM_AbsenceInternat;
      ADestinataire = GIM_Responsable;
      return;
    case 21:
      ACategorieMessage = CM_Stage;
      ADestinataire = GIM_MaitreDeStage;
      return;
    case 22:
      ACategorieMessage = CM_Infirmerie;
      ADestinataire = GIM_Responsable;
      return;
    default:
      ACategorieMessage = CM_Divers;
      ADestinataire = GIM_Professeur;
      return;
  }
}

// The options of a grades-product template below 12.
uint32_t NetLettreTypeOptionsVLM(TypeOrigineCreationLettreType AOrigine, uint8_t ACategorie) {
  if (AOrigine == OCLT_Pre_RespSiteInternet) return 25;
  if (AOrigine == OCLT_Pre_ProfMotDePasse) return 4;
  switch (ACategorie) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
    case 19:
    case 20: return 45;
    case 13:
    case 21: return 34;
    case 14:
    case 15:
    case 16: return 70;
    case 18: return 53;
    default: return 0;
  }
}

// The document of an old template is on disk under the templates' folder:
// its size and digest go to its external file. False whenever the row, the
// file or the service is missing, or the service fails. The stored name
// comes from the base file: it must stay inside the templates' folder.
bool NetLettreTypeFichierPresentVLM(TBaseXiTrv* ABase, uint32_t ANumeroFichier) {
  TXiFichierExterne* fichiers = ABase->XiFichierExterne();
  TypeFichierExterne fichier;
  if (fichiers == nullptr || !fichiers->TryLireArticle(ANumeroFichier, fichier)) return false;
  Chaine chemin;
  if (!TPath::MakeConfine(fichiers->GetRepertoireRacine(kNetLettreTypeGenreFichier), fichier.CheminRelatif, chemin) ||
      !TFile::Exists(chemin))
    return false;
  try {
    auto flux = std::make_unique<TFluxSerialisable>();
    flux->LoadFromFile(chemin);
    IPtr<IServiceFichierExterne> service;
    ServiceCP_FichierExterne::ServiceFichierExterne(ABase->Services(), service);
    return service->ModifierEnregistrement(ANumeroFichier, flux.get());
  } catch (...) {
    // The template is still read: only its document is said to be absent.
    return false;
  }
}

// Both grades-product formats below 12, once their texts are read.
void NetLettreTypeDepuisVLM(TNetXiTrv* ANetXi, uint32_t AIdent, const Chaine& ALibelle, uint8_t ACategorie,
                            uint32_t AIdentSuivante, uint32_t ADelai, const Chaine& ANomFichier,
                            TDateTime ADateCreation, TypeLettreTypeCP& AArticle, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  const uint32_t numeroFichier = NetTableTrv_LettreType::CreerFichierExterne(
      base, NetTableTrv_LettreType::NomFichierNettoye(ANomFichier), kNetLettreTypeGenreFichier);
  if (numeroFichier == 0) {
    AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
    return;
  }
  AArticle.Ident = AIdent;
  AArticle.Libelle = ALibelle;
  const TypeOrigineCreationLettreType origine = NetTableTrv_LettreType::OrigineDeLibelleVLM(ALibelle);
  AArticle._OrigineCreation = origine;
  TypeCategorieMessage categorie;
  TypeGenreIndividuMessage destinataire;
  NetLettreTypeCategorieVLM(ACategorie, origine, categorie, destinataire);
  AArticle._Categorie = categorie;
  AArticle.IdentLettreTypeSuivante = AIdentSuivante;
  AArticle.DelaiLettreTypeSuivante = ADelai;
  AArticle.NumeroFichierExterne = numeroFichier;
  AArticle.DateCreation = ADateCreation;
  AArticle._GenreDestinataire = destinataire;
  AArticle.ProposeeParDefaut = false;
  AArticle.ProduitsUtilisateurs = TypeProduitsMessage{PMK_VIRAMEL};
  AArticle._GenreCible = NetTableTrv_LettreType::GenreCibleDe(destinataire, categorie, true);
  AArticle._OptionsVisibilite = NetLettreTypeOptionsVLM(origine, ACategorie & 0x7F);
  AArticle.FichierPresent = NetLettreTypeFichierPresentVLM(base, numeroFichier);
  AArticle.EstExtrait = true;
  AArticle.NumeroEntete = 0;
}

}  // namespace

namespace NetTableTrv_LettreType {

TypeCategorieMessage CategorieQEL(uint8_t ACategorie) {
  switch (ACategorie & 0x7F) {
    case 0: return CM_DemandePourRemplacement;
    case 1: return CM_Remplacement;
    case 2: return CM_Conseil;
    case 4: return CM_SessionConseil;
    case 5: return CM_Rencontre;
    case 6: return CM_ResponsableSansEleve;
    case 7: return CM_Absence;
    default: return CM_Divers;
  }
}

TypeOrigineCreationLettreType OrigineDeLibelleVLM(const Chaine& ALibelle) {
  for (const TypeNetLettreTypeLibelleVLM& libelle : kNetLettreTypeLibellesVLM)
    if (ALibelle == LoadResString(*libelle.Libelle)) return libelle.Origine;
  return OCLT_Utilisateur;
}

TypeOrigineCreationLettreType OrigineDeLibelleQEL(const Chaine& ALibelle, uint8_t ATypeDestinataire) {
  if (ALibelle == LoadResString(rsStockageLettreTypeDemandeDeRemplacement)) return OCLT_Pre_ProfDemandeDeRemplacement;
  if (ALibelle == LoadResString(rsStockageLettreTypeRemplacement)) return OCLT_Pre_ProfRemplacement;
  if (ALibelle == LoadResString(rsStockageLettreTypeRecapAbsences)) return OCLT_Pre_ProfAbsencesProf;
  if (ALibelle == LoadResString(rsStockageLettreTypeCertificatScolarite)) return OCLT_Pre_EleveCertifScoDouble;
  if (ALibelle == LoadResString(rsStockageLettreTypeConvocationsConseils)) {
    switch (ATypeDestinataire) {
      case NetTableCP_SMSType::GDC_Professeur: return OCLT_Pre_ProfConvocationsConseils;
      case NetTableCP_SMSType::GDC_Responsable: return OCLT_Pre_RespConvocationsConseils;
      case NetTableCP_SMSType::GDC_Eleve: return OCLT_Pre_EleveConvocationConseils;
      default: return OCLT_Utilisateur;
    }
  }
  return OCLT_Utilisateur;
}

TypeGenreIndividuMessage GenreCibleDe(TypeGenreIndividuMessage ADestinataire, TypeCategorieMessage ACategorie,
                                      bool AAvecMaitreDeStage) {
  if (ADestinataire == GIM_Responsable && ACategorie != CM_ResponsableSansEleve) return GIM_Eleve;
  if (AAvecMaitreDeStage && ADestinataire == GIM_MaitreDeStage && ACategorie != CM_MaitreDeStageSansEleve)
    return GIM_Eleve;
  return ADestinataire;
}

Chaine NomFichierNettoye(const Chaine& ANom) {
  size_t debut = 0;
  size_t fin = ANom.size();
  while (debut < fin && ANom[debut] < 33) ++debut;
  while (fin > debut && ANom[fin - 1] < 33) --fin;
  return ANom.substr(debut, fin - debut);
}

uint32_t CreerFichierExterne(TBaseXiTrv* ABaseXi, const Chaine& ANomFichier, uint32_t AGenre) {
  if (ABaseXi == nullptr || ABaseXi->Services() == nullptr ||
      !ABaseXi->Services()->ProxyRecense(IServiceFichierExterne::IID))
    return 0;
  uint32_t numero = 0;
  try {
    IPtr<IServiceFichierExterne> service;
    ServiceCP_FichierExterne::ServiceFichierExterne(ABaseXi->Services(), service);
    service->CreerEnregistrement(ANomFichier, AGenre, 0, Chaine(), numero);
  } catch (...) {
    // An old document that cannot be registered drops its row (the caller
    // sees 0); the reading goes on.
    numero = 0;
  }
  return numero;
}

}  // namespace NetTableTrv_LettreType

template <class TStocke, const TTypeInfo* ATypeStocke>
uint32_t TNetLettreTypeAncien<TStocke, ATypeStocke>::CreerFichierExterne(const Chaine& ANomFichier) {
  return NetTableTrv_LettreType::CreerFichierExterne(InstanciateurNetXiTrv::BaseXiTrvDeTable(this), ANomFichier,
                                                     kNetLettreTypeGenreFichier);
}

void TNetLettreTypeTrvAvant20_0_0::ConvertirDepuisNet(const TypeNetLettreTypeTrvAvant20_0_0& ANet,
                                                      TypeLettreTypeCP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.NumeroFichierExterne = IdentVersNumero(InstanciateurNetXiTrv::BaseXiTrvDeTable(this)->XiFichierExterne(),
                                                  ANet.IdentFichierExterne, true, 0, false, AErreur, GetXi());
  AArticle._GenreDestinataire = NetTableCP_SMSType::GenreIndividuMessageAvant20(ANet._GenreDestinataire);
  AArticle._GenreCible = NetTableCP_SMSType::GenreIndividuMessageAvant20(ANet._GenreCible);
  AArticle.EstExtrait = true;
  AArticle.NumeroEntete = 0;
  AArticle._OptionsVisibilite = InstanciateurNetXiTrv::Produit(GetNetBase()) == PMK_QEL
                                    ? NetTableCP_SMSType::OptionsVisibiliteAvant20(ANet._OptionsVisibilite)
                                    : static_cast<uint32_t>(ANet._OptionsVisibilite);
}

void TNetLettreTypeVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetLettreTypeVLMAvant12_0_0& ANet,
                                                      TypeLettreTypeCP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  const TypeChaineCourte20 libelle = ANet.Libelle;
  const TypeChaineCourte255 fichier = ANet.NomDuFichier;
  NetLettreTypeDepuisVLM(this, ANet.Ident, libelle.EnChaine(), ANet.Categorie, ANet.IdentLettreTypeSuivante, ANet.Delai,
                         fichier.EnChaine(), ANet.DateCreation, AArticle, AErreur);
}

void TNetLettreTypeVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetLettreTypeVLMAvant11_0_0& ANet,
                                                      TypeLettreTypeCP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  NetLettreTypeDepuisVLM(this, ANet.Ident, ANet.Libelle.EnChaine(), ANet.Categorie, ANet.IdentLettreTypeSuivante,
                         ANet.Delai, ANet.NomDuFichier.EnChaine(), ANet.DateCreation, AArticle, AErreur);
}

void TNetLettreTypeQELAvant16_0_0::ConvertirDepuisNet(const TypeNetLettreTypeQELAvant16_0_0& ANet,
                                                      TypeLettreTypeCP& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  using namespace NetTableTrv_LettreType;
  AErreur.reset();
  const TypeChaineCourte255 fichier = ANet.NomDuFichier;
  const uint32_t numeroFichier = CreerFichierExterne(NomFichierNettoye(fichier.EnChaine()));
  if (numeroFichier == 0) {
    AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
    return;
  }
  const TypeChaineCourte40 libelle = ANet.Libelle;
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.Libelle = libelle.EnChaine();
  AArticle._OrigineCreation = OrigineDeLibelleQEL(AArticle.Libelle, ANet.TypeDestinataire);
  const TypeCategorieMessage categorie = CategorieQEL(ANet.Categorie);
  AArticle._Categorie = categorie;
  AArticle.IdentLettreTypeSuivante = 0;
  AArticle.DelaiLettreTypeSuivante = 0;
  AArticle.NumeroFichierExterne = numeroFichier;
  TypeGenreIndividuMessage destinataire = GIM_Professeur;
  if (ANet.TypeDestinataire == NetTableCP_SMSType::GDC_Responsable)
    destinataire = GIM_Responsable;
  else if (ANet.TypeDestinataire == NetTableCP_SMSType::GDC_Eleve)
    destinataire = GIM_Eleve;
  AArticle._GenreDestinataire = destinataire;
  AArticle._GenreCible = GenreCibleDe(destinataire, categorie, false);
  AArticle.ProposeeParDefaut = ANet.EstDefaut;
  AArticle.ProduitsUtilisateurs = TypeProduitsMessage{PMK_QEL};
  AArticle._OptionsVisibilite = destinataire == GIM_Responsable || destinataire == GIM_Eleve ? 45 : 36;
  AArticle.FichierPresent = false;
  AArticle.EstExtrait = true;
  AArticle.NumeroEntete = 0;
}

TGestionnaireArticlesInitiauxLettreType::TGestionnaireArticlesInitiauxLettreType(TBaseXi* ABaseXi,
                                                                                 TypeProduitMorvaneKelsa AProduit,
                                                                                 bool ALiberationAuto)
    : TGestionnaireArticlesInitiauxTarvik(ABaseXi, ALiberationAuto), FProduit(AProduit) {}

void TGestionnaireArticlesInitiauxLettreType::InitialiserArticlesPredefinis(bool AServeur) {
  TXiLettreType* table = GetBaseXiTrv()->XiLettreType();
  if (table == nullptr) return;
  auto creer = [&](const TypeNetLettreTypePredefinie& ALettre, TypeProduitsMessage AProduits) {
    const uint32_t numero =
        CreerLettreTypePredefinie(AServeur, LoadResString(*ALettre.Libelle), ALettre.Destinataire, ALettre.Cible,
                                  ALettre.Categorie, ALettre.Origine, AProduits, ALettre.Options, ALettre.Fichier);
    table->AjouterLettreTypeProtegee(numero);
    ArticleInitialTraite(AServeur, numero);
  };
  if (FProduit == PMK_QEL) {
    for (const TypeNetLettreTypePredefinie& lettre : kNetLettreTypePredefiniesQEL)
      creer(lettre, TypeProduitsMessage{PMK_QEL});
  } else if (FProduit == PMK_VIRAMEL) {
    for (const TypeNetLettreTypePredefinie& lettre : kNetLettreTypePredefiniesVLM)
      creer(lettre, TypeProduitsMessage{PMK_VIRAMEL});
  }
}

uint32_t TGestionnaireArticlesInitiauxLettreType::CreerLettreTypePredefinie(
    bool AServeur, const Chaine& ALibelle, TypeGenreIndividuMessage AGenreDestinataire,
    TypeGenreIndividuMessage AGenreCible, TypeCategorieMessage ACategorie,
    TypeOrigineCreationLettreType AOrigineCreation, TypeProduitsMessage AProduitsUtilisateurs,
    uint32_t AOptionsVisibilite, const Chaine& ANomFichier) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiLettreType* table = base->XiLettreType();
  if (table == nullptr) return 0;
  uint32_t numero =
      NumeroDeCle(table->FIndexLibelleGenreDestinataire, {ALibelle, static_cast<int32_t>(AGenreDestinataire)});
  if (base->NumeroBase() != 0 || AServeur) return numero;
  std::unique_ptr<TFluxSerialisable> flux;
  if (!ChargerFichierModele(ANomFichier, flux)) return numero;
  try {
    if (numero != 0) {
      TypeLettreTypeCP lettre;
      TXiFichierExterne* fichiers = base->XiFichierExterne();
      bool present = false;
      if (table->TryLireArticle(numero, lettre) &&
          (fichiers == nullptr || !fichiers->EstPresentEtSynchronise(lettre.NumeroFichierExterne, present) ||
           !present)) {
        // The school's templates register their own interface only: the
        // shared methods are reached through it.
        IPtr<IServiceLettreType> service;
        ServiceTrv_LettreType::ServiceLettreType(base->Services(), service);
        service->ModifierEnregistrementStreamFichier(numero, flux.get());
      }
    } else {
      IPtr<IServiceLettreType> service;
      ServiceTrv_LettreType::ServiceLettreType(base->Services(), service);
      uint32_t cree = 0;
      service->Creer(ANomFichier, flux.get(), AOrigineCreation, ALibelle, ACategorie, 0, 0, Now(), AGenreDestinataire,
                     AGenreCible, true, AProduitsUtilisateurs,
                     TMethodesEnsembleOptionVisibiliteMessage::CardinalEnEnsemble(AOptionsVisibilite), cree);
      numero = cree;
    }
  } catch (...) {
    // Default templates never stop a base from opening: a refused creation
    // leaves the template out.
  }
  return numero;
}

bool TGestionnaireArticlesInitiauxLettreType::ChargerFichierModele(const Chaine& ANomFichier,
                                                                   std::unique_ptr<TFluxSerialisable>& AStream) {
  AStream.reset();
  TXiLettreType* table = GetBaseXiTrv()->XiLettreType();
  if (table == nullptr) return false;
  Chaine repertoire;
  table->RepertoireLettres(repertoire);
  if (repertoire.empty() || !TDirectory::Exists(repertoire)) return false;
  const Chaine chemin = TPath::Make(repertoire, ANomFichier);
  if (!TPath::Exists(chemin)) return false;
  try {
    auto flux = std::make_unique<TFluxSerialisable>();
    flux->LoadFromFile(chemin);
    flux->SetPosition(0);
    AStream = std::move(flux);
    return true;
  } catch (...) {
    // An unreadable document is as good as a missing one.
    return false;
  }
}

TNetXi* TInstanciateurLettreType::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  TNetXiClass classe = ClasseNetXi<TNetLettreType>();
  if (Produit(ANetBase) == PMK_QEL && VersionInferieure(ANetBase, {16}))
    classe = ClasseNetXi<TNetLettreTypeQELAvant16_0_0>();
  else if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetLettreTypeVLMAvant11_0_0>();
  else if (Produit(ANetBase) == PMK_VIRAMEL && VersionInferieure(ANetBase, {12}))
    classe = ClasseNetXi<TNetLettreTypeVLMAvant12_0_0>();
  else if (VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetLettreTypeTrvAvant20_0_0>();
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiLettreType::StaticClass(), u"LETTRETYPE", u".LTY",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr)
    DeclarerGestionnaire(ANetBase, TXiLettreType::StaticClass(),
                         new TGestionnaireArticlesInitiauxLettreType(ANetBase->GetBaseXi(), Produit(ANetBase)));
  return netXi;
}
