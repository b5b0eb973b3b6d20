#include "storage/school-life/NetTableTrv_ObjetDossier.h"

#include "base/BaseXiTrv.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "services/interfaces/ServiceTrv_ObjetDossier.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/common/RessourcesStockage.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/common/CleIndex.h"

MK_COPIES_STOCKEES(TypeNetObjetDossier, TypeObjetDossier);

MK_DEFINIR_CLASSE(TNetObjetDossier, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetObjetDossierVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetObjetDossierVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireArticlesInitiauxObjetDossier, TGestionnaireArticlesInitiauxTarvik, nullptr)

namespace NetTableTrv_ObjetDossier {

TypeOrigineCreationObjetDossier OrigineCreationDeLibelle(TypeGenreCategorieDossier AGenreCategorieDossier,
                                                         const Chaine& ALibelle) {
  // Old bases knew the built-in objects by their French labels only.
  static constexpr struct {
    TypeGenreCategorieDossier Genre;
    const char16_t* Libelle;
    TypeOrigineCreationObjetDossier Origine;
  } cLibelles[] = {
      {CD_Comportement, u"Violence physique", OCOD_Expl_Comportement_ViolencePhysique},
      {CD_Comportement, u"Insulte", OCOD_Expl_Comportement_Insulte},
      {CD_Comportement, u"Dégradation", OCOD_Expl_Comportement_Degradation},
      {CD_Comportement, u"Incivisme", OCOD_Expl_Comportement_Incivisme},
      {CD_Comportement, u"Dissipation", OCOD_Expl_Comportement_Dissipation},
      {CD_Sante, u"Accident", OCOD_Expl_Sante_Accident},
      {CD_Sante, u"Longue maladie", OCOD_Expl_Sante_Maladie},
      {CD_Sante, u"Hospitalisation", OCOD_Expl_Sante_Hospitalisation},
      {CD_Social, u"Accident d'un parent", OCOD_Expl_Social_AccidentParent},
      {CD_Social, u"Décès dans la fratrie", OCOD_Expl_Social_DecesFratrie},
      {CD_Social, u"Décès d'un parent", OCOD_Expl_Social_DecesPArent},
      {CD_Social, u"Déménagement", OCOD_Expl_Social_Demenagement},
      {CD_Social, u"Divorce/Séparation", OCOD_Expl_Social_Divorce},
      {CD_Social, u"Maladie d'un parent", OCOD_Expl_Social_MaladieParent},
      {CD_Stage, u"Courrier envoyé", OCOD_Pre_Stage_EnvoieCourrier},
      {CD_Stage, u"Envoi courrier", OCOD_Pre_Stage_EnvoieCourrier},
      {CD_Stage, u"Envoi fax", OCOD_Expl_Stage_EnvoiFax},
      {CD_Stage, u"Visite entreprise", OCOD_Expl_Stage_VisiteEntreprise},
      {CD_Stage, u"Appel téléphonique", OCOD_Expl_Stage_AppelTel},
      {CD_Stage, u"Autres", OCOD_Expl_Stage_Autres},
  };
  const Chaine libelle = Trim(ALibelle);
  for (const auto& l : cLibelles)
    if (l.Genre == AGenreCategorieDossier && AnsiSameText(libelle, l.Libelle)) return l.Origine;
  return OCOD_Utilisateur;
}

}  // namespace NetTableTrv_ObjetDossier

namespace {

TypeGenreCategorieDossier NetTableTrv_ObjetDossierCategorie(TNetXi* ANetXi, IPtr<IResultat>& AErreur,
                                                             uint8_t AValeur) {
  return static_cast<TypeGenreCategorieDossier>(
      ValeurEnumerationStockee(ANetXi, AErreur, AValeur, CD_Aucun + 1, u"GenreCategorieDossier"));
}

// What the older forms share once the label is read.
void NetTableTrv_ObjetDossierAncien(TNetXi* ANetXi, uint32_t AIdent, uint8_t ACategorie, const Chaine& ALibelle,
                                    Boolean ADossierObligatoire, int32_t ACouleur, TypeObjetDossier& AArticle,
                                    IPtr<IResultat>& AErreur) {
  AArticle.Ident = AIdent;
  AArticle.GenreCategorieDossier = NetTableTrv_ObjetDossierCategorie(ANetXi, AErreur, ACategorie);
  AArticle.Libelle = ALibelle;
  AArticle.DossierObligatoire = ADossierObligatoire;
  AArticle.Couleur = ACouleur;
  AArticle.OrigineCreation =
      NetTableTrv_ObjetDossier::OrigineCreationDeLibelle(AArticle.GenreCategorieDossier, AArticle.Libelle);
}

}  // namespace

void TNetObjetDossier::ConvertirDepuisNet(const TypeNetObjetDossier& ANet, TypeObjetDossier& AArticle,
                                          IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  CopierChampsDepuisNet(ANet, AArticle);
  AArticle.OrigineCreation = static_cast<TypeOrigineCreationObjetDossier>(
      ValeurEnumerationStockee(this, AErreur, static_cast<uint8_t>(ANet.OrigineCreation & 0xFF),
                               OCOD_Expl_Comportement_Dissipation + 1, u"OrigineCreation"));
  AArticle.GenreCategorieDossier =
      NetTableTrv_ObjetDossierCategorie(this, AErreur, static_cast<uint8_t>(ANet.GenreCategorieDossier & 0xFF));
}

void TNetObjetDossier::ConvertirVersNet(const TypeObjetDossier& AArticle, TypeNetObjetDossier& ANet,
                                        IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  CopierChampsVersNet(AArticle, ANet);
  ANet.OrigineCreation = static_cast<uint32_t>(AArticle.OrigineCreation);
  ANet.GenreCategorieDossier = static_cast<uint32_t>(AArticle.GenreCategorieDossier);
}

void TNetObjetDossierVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetObjetDossierVLMAvant12_0_0& ANet,
                                                        TypeObjetDossier& AArticle, IPtr<IResultat>& AErreur,
                                                        uint8_t) {
  AErreur.reset();
  const Chaine libelle = LireNonAligne<TypeChaineCourte40>(reinterpret_cast<const uint8_t*>(&ANet) +
                                                           offsetof(TypeNetObjetDossierVLMAvant12_0_0, Libelle))
                             .EnChaine();
  NetTableTrv_ObjetDossierAncien(this, ANet.Ident, ANet.GenreCategorieDossier, libelle, ANet.DossierObligatoire,
                                 ANet.Couleur, AArticle, AErreur);
}

void TNetObjetDossierVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetObjetDossierVLMAvant11_0_0& ANet,
                                                        TypeObjetDossier& AArticle, IPtr<IResultat>& AErreur,
                                                        uint8_t) {
  AErreur.reset();
  NetTableTrv_ObjetDossierAncien(this, ANet.Ident, ANet.GenreCategorieDossier, ANet.Libelle.EnChaine(),
                                 ANet.DossierObligatoire, ANet.Couleur, AArticle, AErreur);
}

uint32_t TGestionnaireArticlesInitiauxObjetDossier::PlacerObjet(TypeOrigineCreationObjetDossier AOrigine,
                                                                TypeGenreCategorieDossier AGenre,
                                                                const Chaine& ALibelle, bool ADossierObligatoire,
                                                                int32_t ACouleur, bool ARenommer,
                                                                bool ALectureSeule) {
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiObjetDossier* table = base->XiObjetDossier();
  // Gives the row its default label and category (through the service).
  auto renommer = [base, table, AGenre, &ALibelle](uint32_t ANumero) {
    TypeObjetDossier ligne;
    table->LireArticle(ANumero, ligne);
    ligne.Libelle = ALibelle;
    ligne.GenreCategorieDossier = AGenre;
    IPtr<IServiceObjetDossier> service;
    ServiceTrv_ObjetDossier::ServiceObjetDossier(base->Services(), service);
    service->Modifier(ANumero, ligne);
  };
  uint32_t numero = 0;
  try {
    numero = NumeroDeCle(table->FIndexOrigineCreation, {AOrigine});
  } catch (const Exception&) {
    numero = 0;
  }
  if (numero == 0) {
    try {
      numero = NumeroDeCle(table->FIndexCategorieLibelle, {AGenre, ALibelle});
      if (!ALectureSeule) {
        if (numero != 0) {
          renommer(numero);
        } else {
          TypeObjetDossier ligne{};
          ligne.OrigineCreation = AOrigine;
          ligne.GenreCategorieDossier = AGenre;
          ligne.Libelle = ALibelle;
          ligne.DossierObligatoire = ADossierObligatoire;
          ligne.Couleur = ACouleur;
          IPtr<IServiceObjetDossier> service;
          ServiceTrv_ObjetDossier::ServiceObjetDossier(base->Services(), service);
          service->Creer(ligne, numero);
        }
      }
    } catch (const Exception&) {
      // A default object the service refuses is simply absent (or left as
      // it was found).
    }
  } else if (ARenommer && !ALectureSeule) {
    try {
      renommer(numero);
    } catch (const Exception&) {
      // The row keeps its label.
    }
  }
  return numero;
}

void TGestionnaireArticlesInitiauxObjetDossier::InitialiserArticlesPredefinis(bool AServeur) {
  TXiObjetDossier* table = GetBaseXiTrv()->XiObjetDossier();
  if (table == nullptr) return;
  table->SetNumeroObjetEnvoiCourrier(PlacerObjet(OCOD_Pre_Stage_EnvoieCourrier, CD_Stage,
                                                 LoadResString(rsStockageObjetDossierEnvoiCourrier), false, 0x808000,
                                                 FBaseAncienne, AServeur));
}

void TGestionnaireArticlesInitiauxObjetDossier::InitialiserArticlesParDefaut(uint32_t ANbArticles) {
  if (ANbArticles != 0 || GetBaseXiTrv()->XiObjetDossier() == nullptr) return;
  struct TypeObjetParDefaut {
    TypeOrigineCreationObjetDossier Origine;
    TypeGenreCategorieDossier Genre;
    const TResourceString* Libelle;
    bool DossierObligatoire;
    int32_t Couleur;
  };
  static const TypeObjetParDefaut cObjets[] = {
      {OCOD_Expl_Social_AccidentParent, CD_Social, &rsStockageObjetDossierAccidentParent, false, 0xFFFFFF},
      {OCOD_Expl_Social_DecesFratrie, CD_Social, &rsStockageObjetDossierDecesFratrie, false, 0xFFFFFF},
      {OCOD_Expl_Social_DecesPArent, CD_Social, &rsStockageObjetDossierDecesParent, false, 0xFFFFFF},
      {OCOD_Expl_Social_Demenagement, CD_Social, &rsStockageObjetDossierDemenagement, false, 0xFFFFFF},
      {OCOD_Expl_Social_Divorce, CD_Social, &rsStockageObjetDossierDivorce, false, 0xFFFFFF},
      {OCOD_Expl_Social_MaladieParent, CD_Social, &rsStockageObjetDossierMaladieParent, false, 0xFFFFFF},
      {OCOD_Expl_Sante_Accident, CD_Sante, &rsStockageObjetDossierAccident, false, 0xFFFFFF},
      {OCOD_Expl_Sante_Maladie, CD_Sante, &rsStockageObjetDossierLongueMaladie, false, 0xFFFFFF},
      {OCOD_Expl_Sante_Hospitalisation, CD_Sante, &rsStockageObjetDossierHospitalisation, false, 0xFFFFFF},
      {OCOD_Expl_Comportement_ViolencePhysique, CD_Comportement, &rsStockageObjetDossierViolencePhysique, true,
       0x0000FF},
      {OCOD_Expl_Comportement_Insulte, CD_Comportement, &rsStockageObjetDossierInsulte, true, 0xFF0000},
      {OCOD_Expl_Comportement_Degradation, CD_Comportement, &rsStockageObjetDossierDegradation, true, 0x00FFFF},
      {OCOD_Expl_Comportement_Incivisme, CD_Comportement, &rsStockageObjetDossierIncivisme, false, 0x008000},
      {OCOD_Expl_Comportement_Dissipation, CD_Comportement, &rsStockageObjetDossierDissipation, false, 0x808000},
      {OCOD_Expl_Stage_EnvoiFax, CD_Stage, &rsStockageObjetDossierEnvoiFax, false, 0x808000},
      {OCOD_Expl_Stage_VisiteEntreprise, CD_Stage, &rsStockageObjetDossierVisiteEntreprise, false, 0x808000},
      {OCOD_Expl_Stage_AppelTel, CD_Stage, &rsStockageObjetDossierAppelTelephonique, false, 0x808000},
      {OCOD_Expl_Stage_Autres, CD_Stage, &rsStockageObjetDossierAutres, false, 0x808000},
  };
  for (const TypeObjetParDefaut& objet : cObjets)
    PlacerObjet(objet.Origine, objet.Genre, LoadResString(*objet.Libelle), objet.DossierObligatoire, objet.Couleur,
                false, false);
}

TNetXi* TInstanciateurObjetDossier::Instancier(TNetBase* ANetBase) {
  using namespace InstanciateurNetXiTrv;
  const TNetXiClass classe =
      ChoisirClasse(ANetBase, ClasseNetXi<TNetObjetDossier>(),
                    {FormatAncien(PMK_VIRAMEL, {11}, ClasseNetXi<TNetObjetDossierVLMAvant11_0_0>()),
                     FormatAncien(PMK_VIRAMEL, {12}, ClasseNetXi<TNetObjetDossierVLMAvant12_0_0>())});
  TNetXi* netXi = Enregistrer(ANetBase, classe, TXiObjetDossier::StaticClass(), u"OBJETDOSSIER", u".ODO",
                              VersionExistence(ANetBase, {20, 0, 0, 0}, {16, 0, 0, 0}, {}));
  if (ANetBase != nullptr && ANetBase->GetBaseXi() != nullptr) {
    auto* gestionnaire = new TGestionnaireArticlesInitiauxObjetDossier(ANetBase->GetBaseXi());
    gestionnaire->FBaseAncienne = VersionInferieure(ANetBase, {11});
    DeclarerGestionnaire(ANetBase, TXiObjetDossier::StaticClass(), gestionnaire);
  }
  return netXi;
}
