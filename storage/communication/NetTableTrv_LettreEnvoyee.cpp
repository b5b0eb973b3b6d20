#include "storage/communication/NetTableTrv_LettreEnvoyee.h"

#include "base/BaseXiTrv.h"
#include "queries/Requetes_Eleve.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/communication/NetTableCP_SMSType.h"
#include "storage/communication/NetTableTrv_LettreType.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/UtilitaireTrv_Message.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/communication/TableTrv_LettreEnvoyee.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"

MK_COPIES_STOCKEES_LECTURE(TypeNetLettreEnvoyeeQELAvant16_0_0, TypeLettreEnvoyeeCP);

MK_DEFINIR_CLASSE(TNetLettreEnvoyee, TNetLettreEnvoyeeCP, nullptr)
MK_DEFINIR_CLASSE(TNetLettreEnvoyeeQELAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLettreEnvoyeeVLMAvant20_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLettreEnvoyeeVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLettreEnvoyeeVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetLettreEnvoyeeQELAvant16_0_0, TNetXiTrv, nullptr)

namespace {

// The archived sent letters.
constexpr uint32_t kNetLettreEnvoyeeGenreFichier = 3;

// The person a grades-product letter below 12 was about.
TypeGenreIndividuMessage NetLettreEnvoyeeGenreRessourceVLM(uint16_t AGenre) {
  switch (AGenre & 0x7F) {
    case 0: return GIM_Eleve;
    case 2: return GIM_Responsable;
    case 3: return GIM_MaitreDeStage;
    case 4: return GIM_Personnel;
    case 5: return GIM_IPR;
    default: return GIM_Professeur;
  }
}

// Category and recipient of a grades-product letter below 12 whose
// template is gone.
void NetLettreEnvoyeeSansModeleVLM(uint16_t AGenre, uint16_t ACategorie, TypeCategorieMessage& ACategorieMessage,
                                   TypeGenreIndividuMessage& ADestinataire) {
  switch (AGenre & 0xFF) {
    case 0: {
      const uint8_t categorie = ACategorie & 0xFF;
      if (categorie <= 10)
        ACategorieMessage = static_cast<TypeCategorieMessage>(categorie);
      else if (categorie == 14)
        ACategorieMessage = CM_AbsenceEtRetard;
      else if (categorie == 15)
        ACategorieMessage = CM_Absence;
      else if (categorie == 16)
        ACategorieMessage = CM_Retard;
      else if (categorie == 19)
        ACategorieMessage = CM_AbsenceRepas;
      else if (categorie == 20)
        ACategorieMessage = CM_AbsenceInternat;
      else if (categorie == 21)
        ACategorieMessage = CM_Stage;
      else if (categorie == 22)
        ACategorieMessage = CM_Infirmerie;
      else
        ACategorieMessage = CM_Divers;
      ADestinataire = categorie == 10 || categorie == 22 ? GIM_Responsable : GIM_Eleve;
      return;
    }
    case 2:
      ACategorieMessage = CM_ResponsableSansEleve;
      ADestinataire = GIM_Responsable;
      return;
    case 3:
      ACategorieMessage = CM_MaitreDeStageSansEleve;
      ADestinataire = GIM_MaitreDeStage;
      return;
    case 4:
      ACategorieMessage = CM_Divers;
      ADestinataire = GIM_Personnel;
      return;
    case 5:
      ACategorieMessage = CM_Divers;
      ADestinataire = GIM_IPR;
      return;
    default:
      ACategorieMessage = CM_Divers;
      ADestinataire = GIM_Professeur;
      return;
  }
}

// The template's label, when it exists.
bool NetLettreEnvoyeeModele(TBaseXiTrv* ABase, uint32_t ANumero, TypeLettreTypeCP& ALettreType) {
  TXiLettreType* modeles = ABase->XiLettreType();
  return modeles != nullptr && ANumero != 0 && modeles->ArticleExiste(ANumero) &&
         modeles->TryLireArticle(ANumero, ALettreType);
}

// Both grades-product formats below 12, once their texts are read.
template <class TNet>
void NetLettreEnvoyeeDepuisVLM(TNet* ANetXi, uint32_t AIdent, uint16_t AGenreRessource, uint32_t AIdentRessource,
                               TDateTime ADate, uint32_t AIdentLettreType, const Chaine& ACommentaire,
                               const Chaine& ANomFichier, uint16_t ACategorie, TypeLettreEnvoyeeCP& AArticle,
                               IPtr<IResultat>& AErreur) {
  using namespace NetTableTrv_LettreEnvoyee;
  AErreur.reset();
  const uint32_t numeroFichier = ANetXi->CreerFichierExterne(NetTableTrv_LettreType::NomFichierNettoye(ANomFichier));
  if (numeroFichier == 0) {
    AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
    return;
  }
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.Ident = AIdent;
  const TypeGenreIndividuMessage cible = NetLettreEnvoyeeGenreRessourceVLM(AGenreRessource);
  AArticle._GenreCible = cible;
  AArticle.NumeroCible =
      IdentVersNumero(TableIndividus(base, cible), AIdentRessource, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.DateEnvoi = ADate;
  AArticle.NumeroFichierExterne = numeroFichier;
  AArticle.Media = TypeMediaLettreEnvoyee{MLE_Lettre};
  AArticle.ProduitEnvoyeur = PMK_VIRAMEL;
  AArticle.NomCible = NomPrenomIndividu(base, cible, AArticle.NumeroCible);
  AArticle.NomClasseCible = cible == GIM_Eleve ? NomClasseEleveALaDate(base, AArticle.NumeroCible, ADate) : Chaine();
  AArticle.NumeroLettreType =
      IdentVersNumero(base->XiLettreType(), AIdentLettreType, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.LibelleLettreType.clear();
  TypeLettreTypeCP modele;
  if (NetLettreEnvoyeeModele(base, AArticle.NumeroLettreType, modele)) {
    AArticle.LibelleLettreType = modele.Libelle;
    AArticle._Categorie = modele._Categorie;
    AArticle._GenreDestinataire = modele._GenreDestinataire;
  } else {
    TypeCategorieMessage categorie;
    TypeGenreIndividuMessage destinataire;
    NetLettreEnvoyeeSansModeleVLM(AGenreRessource, ACategorie, categorie, destinataire);
    AArticle._Categorie = categorie;
    AArticle._GenreDestinataire = destinataire;
  }
  if ((AGenreRessource & 0xFF) != 0) {
    AArticle.NomDestinataire = AArticle.NomCible;
    AArticle.NumeroDestinataire = AArticle.NumeroCible;
  } else {
    // A letter about a pupil went to the person the comment names.
    AArticle.NomDestinataire = ACommentaire;
    AArticle.NumeroDestinataire = 0;
  }
  AArticle.NumeroEntete = 0;
}

// Both formats below 20: the kinds are old kinds.
template <class TNet, class TStocke>
void NetLettreEnvoyeeDepuisAvant20(TNet* ANetXi, bool AEmploiDuTemps, const TStocke& ANet, uint8_t AProduit,
                                   TypeLettreEnvoyeeCP& AArticle, IPtr<IResultat>& AErreur) {
  using namespace NetTableTrv_LettreEnvoyee;
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  const Chaine inexistant = LoadResString(rsStockageGenreDestinataireInexistantLettre);
  AArticle.Ident = ANet.Ident;
  AArticle.NomDestinataire = ANet.NomDestinataire;
  AArticle.NomCible = ANet.NomCible;
  AArticle.NomClasseCible = ANet.NomClasseCible;
  AArticle._Categorie = ANet._Categorie;
  AArticle.DateEnvoi = ANet.DateEnvoi;
  AArticle.LibelleLettreType = ANet.LibelleLettreType;
  AArticle.ProduitEnvoyeur = static_cast<TypeProduitMessage>(AProduit);
  AArticle._GenreDestinataire = NetTableCP_SMSType::GenreIndividuMessageAvant20(ANet._GenreDestinataire);
  AArticle._GenreCible = NetTableCP_SMSType::GenreIndividuMessageAvant20(ANet._GenreCible);
  AArticle.NumeroDestinataire =
      IndividuAvant20(ANetXi, AEmploiDuTemps, ANet._GenreDestinataire, ANet.IdentDestinataire, inexistant, AErreur);
  AArticle.NumeroCible =
      IndividuAvant20(ANetXi, AEmploiDuTemps, ANet._GenreCible, ANet.IdentCible, inexistant, AErreur);
  AArticle.NumeroFichierExterne =
      IdentVersNumero(base->XiFichierExterne(), ANet.IdentFichierExterne, true, 0, false, AErreur, ANetXi->GetXi());
  AArticle.NumeroLettreType =
      IdentVersNumero(base->XiLettreType(), ANet.IdentLettreType, false, 0, false, AErreur, ANetXi->GetXi());
  AArticle.Media = TypeMediaLettreEnvoyee{MLE_Lettre};
  AArticle.NumeroEntete = 0;
}

}  // namespace

namespace NetTableTrv_LettreEnvoyee {

TXiClientServeur_* TableIndividus(TBaseXiTrv* ABaseXi, int32_t AGenre) {
  if (ABaseXi == nullptr) return nullptr;
  switch (AGenre & 0xFF) {
    case GIM_Professeur: return static_cast<TXiClientServeur_*>(ABaseXi->XiProfesseur());
    case GIM_Responsable: return static_cast<TXiClientServeur_*>(ABaseXi->XiResponsable());
    case GIM_Eleve: return static_cast<TXiClientServeur_*>(ABaseXi->XiEleve());
    case GIM_Personnel: return static_cast<TXiClientServeur_*>(ABaseXi->XiPersonnel());
    case GIM_MaitreDeStage: return static_cast<TXiClientServeur_*>(ABaseXi->XiMaitreDeStage());
    case GIM_IPR: return static_cast<TXiClientServeur_*>(ABaseXi->XiInspecteurPedagogique());
    case GIM_RespEntreprise: return static_cast<TXiClientServeur_*>(ABaseXi->XiEntreprise());
    default: return nullptr;
  }
}

uint32_t IndividuAvant20(TNetXiTrv* ANetXi, bool AEmploiDuTemps, int32_t AGenre, uint32_t AIdent,
                         const Chaine& ATexteGenreInexistant, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TXiClientServeur_* table = nullptr;
  switch (AGenre & 0xFF) {
    case 0:
    case 1:
    case 2: table = TableIndividus(base, AGenre & 0xFF); break;
    case 3:
      if (AEmploiDuTemps)
        return ConvertisseursNetXiTrv::Translater(ANetXi, u"C_Cvt_PresidentConseilQELAvantTarvik", AIdent);
      break;
    case 4:
      if (AEmploiDuTemps)
        return ConvertisseursNetXiTrv::Translater(ANetXi, u"C_Cvt_AutreParticipantConseilQELAvantTarvik", AIdent);
      table = TableIndividus(base, GIM_Personnel);
      break;
    case 5:
      if (!AEmploiDuTemps) table = TableIndividus(base, GIM_MaitreDeStage);
      break;
    case 6: table = TableIndividus(base, GIM_IPR); break;
    case 7: table = TableIndividus(base, GIM_RespEntreprise); break;
    default: break;
  }
  if (table == nullptr) {
    ANetXi->AjouterErreurConversionLecture(AErreur, ATexteGenreInexistant);
    return 0;
  }
  return IdentVersNumero(table, AIdent, true, 0, false, AErreur, ANetXi->GetXi());
}

Chaine NomClasseEleveALaDate(TBaseXiTrv* ABaseXi, uint32_t ANumeroEleve, TDateTime ADate) {
  if (ABaseXi == nullptr || ABaseXi->RequetesEleve() == nullptr || ABaseXi->XiClasse() == nullptr || ANumeroEleve == 0)
    return Chaine();
  const uint32_t classe = ABaseXi->RequetesEleve()->DerniereClasseDEleve(ANumeroEleve, ADate, ADate);
  TypeClasse enregistrement;
  if (classe == 0 || !ABaseXi->XiClasse()->TryLireArticle(classe, enregistrement)) return Chaine();
  return enregistrement.Nom;
}

Chaine NomPrenomIndividu(TBaseXiTrv* ABaseXi, int32_t AGenre, uint32_t ANumero) {
  const std::unique_ptr<TVisuMessage> visu = UtilitaireTrv_Message::CreerVisuMessage(ABaseXi, AGenre);
  return visu != nullptr ? visu->NomPrenomIndividuNumero(ANumero) : Chaine();
}

}  // namespace NetTableTrv_LettreEnvoyee

void TNetLettreEnvoyee::TraduireIndividusVersArticle(const TypeNetLettreEnvoyeeCP& ANet, TypeLettreEnvoyeeCP& AArticle,
                                                     IPtr<IResultat>& AErreur) {
  using NetTableTrv_LettreEnvoyee::TableIndividus;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  AArticle.NumeroDestinataire = 0;
  AArticle.NumeroCible = 0;
  if (TXiClientServeur_* table = TableIndividus(base, ANet._GenreDestinataire))
    AArticle.NumeroDestinataire = IdentVersNumero(table, ANet.IdentDestinataire, false, 0, false, AErreur, GetXi());
  if (TXiClientServeur_* table = TableIndividus(base, ANet._GenreCible))
    AArticle.NumeroCible = IdentVersNumero(table, ANet.IdentCible, false, 0, false, AErreur, GetXi());
}

void TNetLettreEnvoyee::TraduireIndividusVersNet(const TypeLettreEnvoyeeCP& AArticle, TypeNetLettreEnvoyeeCP& ANet,
                                                 IPtr<IResultat>& AErreur) {
  using NetTableTrv_LettreEnvoyee::TableIndividus;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  ANet.IdentDestinataire = 0;
  ANet.IdentCible = 0;
  if (TXiClientServeur_* table = TableIndividus(base, AArticle._GenreDestinataire))
    ANet.IdentDestinataire = NumeroVersIdent(table, AArticle.NumeroDestinataire, false, 0, false, AErreur, GetXi());
  if (TXiClientServeur_* table = TableIndividus(base, AArticle._GenreCible))
    ANet.IdentCible = NumeroVersIdent(table, AArticle.NumeroCible, false, 0, false, AErreur, GetXi());
}

template <class TStocke, const TTypeInfo* ATypeStocke>
uint32_t TNetLettreEnvoyeeAncien<TStocke, ATypeStocke>::CreerFichierExterne(const Chaine& ANomFichier) {
  return NetTableTrv_LettreType::CreerFichierExterne(InstanciateurNetXiTrv::BaseXiTrvDeTable(this), ANomFichier,
                                                     kNetLettreEnvoyeeGenreFichier);
}

void TNetLettreEnvoyeeQELAvant20_0_0::ConvertirDepuisNet(const TypeNetLettreEnvoyeeQELAvant20_0_0& ANet,
                                                         TypeLettreEnvoyeeCP& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  NetLettreEnvoyeeDepuisAvant20(this, true, ANet, static_cast<uint8_t>(ANet.ProduitEnvoyeur), AArticle, AErreur);
}

void TNetLettreEnvoyeeVLMAvant20_0_0::ConvertirDepuisNet(const TypeNetLettreEnvoyeeVLMAvant20_0_0& ANet,
                                                         TypeLettreEnvoyeeCP& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  NetLettreEnvoyeeDepuisAvant20(this, false, ANet, ANet.ProduitEnvoyeur, AArticle, AErreur);
}

void TNetLettreEnvoyeeVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetLettreEnvoyeeVLMAvant12_0_0& ANet,
                                                         TypeLettreEnvoyeeCP& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  NetLettreEnvoyeeDepuisVLM(this, ANet.Ident, ANet.GenreRessource, ANet.IdentRessource, ANet.Date, ANet.IdentLettreType,
                            ANet.Commentaire, ANet.NomFichierArchive, ANet.CategorieCourrier, AArticle, AErreur);
}

void TNetLettreEnvoyeeVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetLettreEnvoyeeVLMAvant11_0_0& ANet,
                                                         TypeLettreEnvoyeeCP& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  NetLettreEnvoyeeDepuisVLM(this, ANet.Ident, ANet.GenreRessource, ANet.IdentRessource, ANet.Date, ANet.IdentLettreType,
                            ANet.Commentaire.EnChaine(), ANet.NomFichierArchive.EnChaine(), ANet.CategorieCourrier,
                            AArticle, AErreur);
}

void TNetLettreEnvoyeeQELAvant16_0_0::ConvertirDepuisNet(const TypeNetLettreEnvoyeeQELAvant16_0_0& ANet,
                                                         TypeLettreEnvoyeeCP& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t) {
  using namespace NetTableTrv_LettreEnvoyee;
  AErreur.reset();
  const TypeChaineCourte255 fichier = ANet.NomFichierArchive;
  const uint32_t numeroFichier = CreerFichierExterne(NetTableTrv_LettreType::NomFichierNettoye(fichier.EnChaine()));
  if (numeroFichier == 0) {
    AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
    return;
  }
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  CopierChampsDepuisNet(ANet, AArticle);
  TypeGenreIndividuMessage destinataire = GIM_Professeur;
  if (ANet.GenreDestinataire == NetTableCP_SMSType::GDC_Responsable)
    destinataire = GIM_Responsable;
  else if (ANet.GenreDestinataire == NetTableCP_SMSType::GDC_Eleve)
    destinataire = GIM_Eleve;
  AArticle._GenreDestinataire = destinataire;
  AArticle.NumeroDestinataire =
      IdentVersNumero(TableIndividus(base, destinataire), ANet.IdentRessource, true, 0, false, AErreur, GetXi());
  AArticle.NomDestinataire = NomPrenomIndividu(base, destinataire, AArticle.NumeroDestinataire);
  const TypeCategorieMessage categorie = NetTableTrv_LettreType::CategorieQEL(ANet.Categorie);
  AArticle._Categorie = categorie;
  AArticle.NumeroFichierExterne = numeroFichier;
  AArticle.DateEnvoi = ANet.Date;
  AArticle.Media = TypeMediaLettreEnvoyee{MLE_Lettre};
  AArticle.ProduitEnvoyeur = PMK_QEL;
  AArticle.NumeroLettreType =
      IdentVersNumero(base->XiLettreType(), ANet.IdentLettreType, false, 0, false, AErreur, GetXi());
  TypeLettreTypeCP modele;
  AArticle.LibelleLettreType =
      NetLettreEnvoyeeModele(base, AArticle.NumeroLettreType, modele) ? modele.Libelle : Chaine();
  const TypeGenreIndividuMessage cible = NetTableTrv_LettreType::GenreCibleDe(destinataire, categorie, false);
  AArticle._GenreCible = cible;
  if (destinataire == GIM_Responsable && cible == GIM_Eleve) {
    // No pupil was recorded.
    AArticle.NomCible.clear();
    AArticle.NumeroCible = 0;
  } else {
    AArticle.NomCible = AArticle.NomDestinataire;
    AArticle.NumeroCible = AArticle.NumeroDestinataire;
  }
  AArticle.NomClasseCible.clear();
  AArticle.NumeroEntete = 0;
}

TNetXi* TInstanciateurLettreEnvoyee::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TypeProduitMorvaneKelsa produit = Produit(ANetBase);
  TNetXiClass classe = ClasseNetXi<TNetLettreEnvoyee>();
  if (produit == PMK_QEL && VersionInferieure(ANetBase, {16}))
    classe = ClasseNetXi<TNetLettreEnvoyeeQELAvant16_0_0>();
  else if (produit == PMK_VIRAMEL && VersionInferieure(ANetBase, {11}))
    classe = ClasseNetXi<TNetLettreEnvoyeeVLMAvant11_0_0>();
  else if (produit == PMK_VIRAMEL && VersionInferieure(ANetBase, {12}))
    classe = ClasseNetXi<TNetLettreEnvoyeeVLMAvant12_0_0>();
  else if (produit == PMK_VIRAMEL && VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetLettreEnvoyeeVLMAvant20_0_0>();
  else if (produit == PMK_QEL && VersionInferieure(ANetBase, {20}))
    classe = ClasseNetXi<TNetLettreEnvoyeeQELAvant20_0_0>();
  return Enregistrer(ANetBase, classe, TXiLettreEnvoyee::StaticClass(), u"LETTREENVOYEE", u".ENV",
                     VersionExistence(ANetBase, {20, 0, 0, 0}, {}, {}));
}
