#include "services/lesson-book/ImplServiceTrv_DossierProgression.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "base/BaseXiTrv.h"
#include "platform/Ressources.h"
#include "services/framework/Archetypes.h"
#include "services/interfaces/ProgrammesOfficiels.h"
#include "services/interfaces/ServiceTrv_ContenuDeCours.h"
#include "services/interfaces/ServiceTrv_RelationDossierProgression.h"
#include "services/interfaces/ServiceTrv_TravailAFaire.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/lesson-book/TableTrv_DossierProgression.h"
#include "tables/lesson-book/TableTrv_Progression.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgression.h"
#include "tables/lesson-book/TableTrv_RelationDossierProgressionElement.h"

MK_DEFINIR_CLASSE(TServiceDossierProgression, TServiceLocal, nullptr)

namespace {

const TResourceString rsDossierProgressionDossier1{"services.DossierProgressionDossier1", u"Dossier 1"};
const TResourceString rsDossierProgressionDossier2{"services.DossierProgressionDossier2", u"Dossier 2"};
const TResourceString rsDossierProgressionContenu1{"services.DossierProgressionContenu1", u"Contenu 1"};
const TResourceString rsDossierProgressionContenu2{"services.DossierProgressionContenu2", u"Contenu 2"};

constexpr char16_t cLibelle[] = u"Libelle";
constexpr char16_t cDescriptif[] = u"Descriptif";

}  // namespace

// A folder as it stands: its row, its sub-folders in the order of their
// links, its element links in their order.
struct TServiceDossierProgression::TArbre {
  TypeDossierProgression Dossier;
  std::vector<TArbre> SousDossiers;
  std::vector<std::pair<TypeGenreElementCDT, uint32_t>> Elements;
};

TServiceDossierProgression::TServiceDossierProgression(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase,
                                                       TNetBase* ANetBase)
    : TServiceLocal(AListe, ABase, ANetBase), FFichierProgrammes(ProgrammesOfficiels::FichierDuProgramme()) {}

void TServiceDossierProgression::EnregistrerProxies() {
  EnregistrerAuto(DescriptionServiceDossierProgression, cMasqueClientsTrvEtVlm);
}

bool TServiceDossierProgression::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceDossierProgression, IServiceDossierProgression>(this, AIID, AObj) ||
         TServiceLocal::ChercherInterface(AIID, AObj);
}

TXiDossierProgression& TServiceDossierProgression::Xi() const { return *BaseTrv().XiDossierProgression(); }
TXiRelationDossierProgression& TServiceDossierProgression::Relations() const {
  return *BaseTrv().XiRelationDossierProgression();
}
TXiRelationDossierProgressionElement& TServiceDossierProgression::Elements() const {
  return *BaseTrv().XiRelationDossierProgressionElement();
}

uint32_t TServiceDossierProgression::CreerDossier(uint32_t ANumeroProgression, const Chaine& ATitre, int32_t AOrdre) {
  // A progression without a row is a missing article, as the folders and
  // parents are, before the table's own reference check.
  BaseTrv().XiProgression()->VerifierArticleExiste(ANumeroProgression, false);
  return CreationInitialisee(Xi(), [&](TypeDossierProgression& ADossier) {
    ADossier.NumeroProgression = ANumeroProgression;
    ADossier.Titre = ATitre;
    ADossier.Ordre = AOrdre;
  });
}

uint32_t TServiceDossierProgression::CreerSousDossier(uint32_t ANumeroProgression, const Chaine& ATitre,
                                                      uint32_t ANumeroDossierPere) {
  Xi().VerifierArticleExiste(ANumeroDossierPere, false);
  const uint32_t numero = CreerDossier(ANumeroProgression, ATitre, 0);
  uint32_t relation = 0;
  Service<IServiceRelationDossierProgression>()->Creer(ANumeroDossierPere, numero, relation);
  return numero;
}

void TServiceDossierProgression::PoserOrdre(uint32_t ANumeroDossier, int32_t AOrdre) {
  Modification(Xi(), ANumeroDossier, [AOrdre](TypeDossierProgression& ADossier) { ADossier.Ordre = AOrdre; });
}

// A folder without order (a sub-folder copied to the root keeps its 0) left
// no gap: the root folders keep theirs.
void TServiceDossierProgression::FermerTrou(uint32_t ANumeroProgression, int32_t AOrdre) {
  if (AOrdre <= 0) return;
  for (const uint32_t numero : Xi().NumerosDossiersDeProgressionDepuisOrdre(ANumeroProgression, AOrdre))
    PoserOrdre(numero, Xi().OrdreDeDossier(numero) - 1);
}

void TServiceDossierProgression::CreerSurModele(TypeDossierProgression& ADossierProgression, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ADossierProgression);
}

void TServiceDossierProgression::Creer(uint32_t ANumeroProgression, const Chaine& ATitre, int32_t AOrdre,
                                       uint32_t& ANumeroCree) {
  ANumeroCree = CreerDossier(ANumeroProgression, ATitre, AOrdre);
}

void TServiceDossierProgression::CreerDePere(uint32_t ANumeroProgression, const Chaine& ATitre,
                                             uint32_t ANumeroDossierPere, uint32_t& ANumeroCree) {
  uint32_t numero = 0;
  DansTransaction([&] { numero = CreerSousDossier(ANumeroProgression, ATitre, ANumeroDossierPere); });
  ANumeroCree = numero;
}

void TServiceDossierProgression::CreerParDefaut(uint32_t ANumeroProgression) {
  DansTransaction([&] {
    const TResourceString* titres[2][2] = {{&rsDossierProgressionDossier1, &rsDossierProgressionContenu1},
                                           {&rsDossierProgressionDossier2, &rsDossierProgressionContenu2}};
    for (const auto& titre : titres) {
      const uint32_t dossier = CreerDossier(ANumeroProgression, LoadResString(*titre[0]),
                                            Xi().DernierOrdreDeProgression(ANumeroProgression) + 1);
      uint32_t contenu = 0;
      Service<IServiceContenuDeCours>()->CreerDeDossierProgression(dossier, LoadResString(*titre[1]), contenu);
    }
  });
}

TServiceDossierProgression::TArbre TServiceDossierProgression::Arbre(uint32_t ANumeroDossier) {
  TArbre arbre;
  Xi().LireArticle(ANumeroDossier, arbre.Dossier);
  for (const uint32_t sousDossier : Relations().NumerosFils(ANumeroDossier))
    arbre.SousDossiers.push_back(Arbre(sousDossier));
  for (const uint32_t relation : Elements().NumerosRelationsDeDossier(ANumeroDossier))
    arbre.Elements.emplace_back(Elements().GenreElementDeRelation(relation),
                                Elements().NumeroElementDeRelation(relation));
  return arbre;
}

uint32_t TServiceDossierProgression::CopierArbre(const TArbre& AArbre, uint32_t ANumeroDossierPere,
                                                 uint32_t ANumeroProgression) {
  const uint32_t copie = ANumeroDossierPere != 0
                             ? CreerSousDossier(ANumeroProgression, AArbre.Dossier.Titre, ANumeroDossierPere)
                             : CreerDossier(ANumeroProgression, AArbre.Dossier.Titre, AArbre.Dossier.Ordre);
  for (const TArbre& sousDossier : AArbre.SousDossiers) CopierArbre(sousDossier, copie, ANumeroProgression);
  for (const auto& [genre, element] : AArbre.Elements) {
    uint32_t numero = 0;
    if (genre == tGECDT_ContenuDeCours)
      Service<IServiceContenuDeCours>()->CopierSurDossierProgression(element, copie, numero);
    else
      Service<IServiceTravailAFaire>()->CopierSurDossierProgression(element, copie, numero);
  }
  return copie;
}

void TServiceDossierProgression::CopierSurProgression(uint32_t ANumeroDossier, uint32_t ANumeroDossierPere,
                                                      uint32_t ANumeroProgression, uint32_t& ANumeroCree) {
  uint32_t copie = 0;
  DansTransaction([&] {
    // The subtree is taken whole before anything is made: a copy hung
    // inside its own source must not be copied again.
    const TArbre arbre = Arbre(ANumeroDossier);
    copie = CopierArbre(arbre, ANumeroDossierPere, ANumeroProgression);
  });
  ANumeroCree = copie;
}

void TServiceDossierProgression::ModifierOrdre(uint32_t ANumeroDossierProgression, int32_t AOrdre,
                                               bool AGestionContinuiteOrdre) {
  DansTransaction([&] {
    VerifierArticleModifiable(&Xi(), ANumeroDossierProgression);
    TypeDossierProgression dossier;
    Xi().LireArticle(ANumeroDossierProgression, dossier);
    if (AOrdre == dossier.Ordre) return;
    if (!AGestionContinuiteOrdre) {
      PoserOrdre(ANumeroDossierProgression, AOrdre);
      return;
    }
    std::vector<uint32_t> racines;
    for (const uint32_t numero : Xi().NumerosDossiersDeProgression(dossier.NumeroProgression))
      if (Relations().EstRacine(numero)) racines.push_back(numero);
    if (racines.empty()) return;
    if (racines.size() == 1) {
      PoserOrdre(ANumeroDossierProgression, 1);
      return;
    }
    racines.erase(std::remove(racines.begin(), racines.end(), ANumeroDossierProgression), racines.end());
    // An order before the first or after the last puts the folder first or
    // last: the root folders keep the orders 1 to n.
    const int32_t position = std::clamp<int32_t>(AOrdre - 1, 0, static_cast<int32_t>(racines.size()));
    racines.insert(racines.begin() + position, ANumeroDossierProgression);
    for (size_t i = 0; i < racines.size(); ++i)
      if (Xi().OrdreDeDossier(racines[i]) != static_cast<int32_t>(i + 1))
        PoserOrdre(racines[i], static_cast<int32_t>(i + 1));
  });
}

void TServiceDossierProgression::ConvertirDeSousDossierEnDossier(uint32_t ANumeroDossierProgression) {
  DansTransaction([&] {
    VerifierArticleModifiable(&Xi(), ANumeroDossierProgression);
    TypeDossierProgression dossier;
    Xi().LireArticle(ANumeroDossierProgression, dossier);
    const uint32_t relation = Relations().NumeroRelationDeFils(ANumeroDossierProgression);
    if (relation == 0) return;
    Service<IServiceRelationDossierProgression>()->Supprimer(relation);
    PoserOrdre(ANumeroDossierProgression, Xi().DernierOrdreDeProgression(dossier.NumeroProgression) + 1);
  });
}

void TServiceDossierProgression::ConvertirDeDossierEnSousDossier(uint32_t ANumeroDossierProgression,
                                                                 uint32_t ANumeroDossierPere) {
  DansTransaction([&] {
    VerifierArticleModifiable(&Xi(), ANumeroDossierProgression);
    TypeDossierProgression dossier;
    Xi().LireArticle(ANumeroDossierProgression, dossier);
    Xi().VerifierArticleExiste(ANumeroDossierPere, false);
    if (!Relations().EstRacine(ANumeroDossierProgression)) return;
    // The copy and the deletion walk the tree: no folder under itself, under
    // one of its own sub-folders, nor under a folder of another progression.
    if (ANumeroDossierPere == ANumeroDossierProgression ||
        Relations().EstDescendant(ANumeroDossierPere, ANumeroDossierProgression) ||
        Xi().NumeroProgressionDeDossier(ANumeroDossierPere) != dossier.NumeroProgression)
      LeverResultatModificationImpossible(&Xi());
    uint32_t relation = 0;
    Service<IServiceRelationDossierProgression>()->Creer(ANumeroDossierPere, ANumeroDossierProgression, relation);
    PoserOrdre(ANumeroDossierProgression, 0);
    FermerTrou(dossier.NumeroProgression, dossier.Ordre);
  });
}

void TServiceDossierProgression::Supprimer(uint32_t ANumeroDossierProgression, bool ASuppressionFichierExterne) {
  DansTransaction([&] {
    VerifierArticleSupprimable(&Xi(), ANumeroDossierProgression);
    TypeDossierProgression dossier;
    Xi().LireArticle(ANumeroDossierProgression, dossier);
    const bool racine = Relations().EstRacine(ANumeroDossierProgression);
    const TCardinalDynArray contenus = Elements().NumerosContenusDeDossier(ANumeroDossierProgression);
    if (contenus.Length() > 0)
      Service<IServiceContenuDeCours>()->SupprimerTableau(contenus, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
    const TCardinalDynArray travaux = Elements().NumerosTravauxDeDossier(ANumeroDossierProgression);
    if (travaux.Length() > 0)
      Service<IServiceTravailAFaire>()->SupprimerTableau(travaux, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
    const TCardinalDynArray sousDossiers = Relations().NumerosFils(ANumeroDossierProgression);
    for (const uint32_t sousDossier : sousDossiers) Supprimer(sousDossier, ASuppressionFichierExterne);
    const TCardinalDynArray liens = Relations().NumerosRelationsDeFils(ANumeroDossierProgression);
    if (liens.Length() > 0) Service<IServiceRelationDossierProgression>()->SupprimerTableau(liens, OOT_AnnulerSiErreur);
    if (!Xi().Supprimer(ANumeroDossierProgression)) LeverResultatArticleParDefaut(&Xi());
    if (racine) FermerTrou(dossier.NumeroProgression, dossier.Ordre);
  });
}

IPtr<IResultat> TServiceDossierProgression::SupprimerTableau(TOpenArray<uint32_t> ATableauDossiersProgression,
                                                             bool ASuppressionFichierExterne,
                                                             TypeOptionOperationTableau /*AOption*/) {
  // Folder after folder, each in its own transaction: the first failure
  // stops the loop and goes on to the caller, those done before stay done.
  for (const uint32_t numero : ATableauDossiersProgression) Supprimer(numero, ASuppressionFichierExterne);
  return IPtr<IResultat>();
}

Chaine TServiceDossierProgression::LibelleNiveau(uint32_t ANumeroNiveau) const {
  Chaine libelle;
  BaseTrv().XiNiveau()->GetLibelleNiveau(ANumeroNiveau, false, libelle);
  return libelle;
}

TStringMatiereProgrammeDynArray TServiceDossierProgression::ListeMatieres(uint32_t ANumeroNiveau) {
  return ProgrammesOfficiels::ListeMatieres(ProgrammesOfficiels::Charger(FFichierProgrammes),
                                            LibelleNiveau(ANumeroNiveau));
}

TStringDynArray TServiceDossierProgression::ListeNiveaux() {
  TStringDynArray niveaux;
  for (Chaine& libelle : ProgrammesOfficiels::LibellesNiveaux(ProgrammesOfficiels::Charger(FFichierProgrammes)))
    if (BaseTrv().XiNiveau()->NumeroNiveauDeLibelle(libelle) != 0) niveaux.push_back(std::move(libelle));
  return niveaux;
}

void TServiceDossierProgression::ImporterContenu(uint32_t ANumeroDossier, const TNoeudXml& ANoeud) {
  const IPtr<IServiceContenuDeCours> contenus = Service<IServiceContenuDeCours>();
  uint32_t contenu = 0;
  contenus->CreerDeDossierProgression(ANumeroDossier, ProgrammesOfficiels::AttributExige(ANoeud, cLibelle), contenu);
  Chaine descriptif;
  if (ANoeud.LireAttribut(cDescriptif, descriptif))
    contenus->ModifierLibelle(contenu, ProgrammesOfficiels::DescriptifEnHtml(descriptif));
}

void TServiceDossierProgression::AjouterProgramme(uint32_t ANumeroProgression, uint32_t ANiveau,
                                                  const Chaine& AStrMatiereXML) {
  using namespace ProgrammesOfficiels;
  if (ANumeroProgression == 0 || !BaseTrv().XiProgression()->ArticleExiste(ANumeroProgression)) return;
  const TDocumentXml document = Charger(FFichierProgrammes);
  if (!document) return;
  const TNoeudXml matiere = Matiere(document, LibelleNiveau(ANiveau), AStrMatiereXML);
  if (!matiere) return;
  DansTransaction([&] {
    const uint32_t racine = CreerDossier(ANumeroProgression, AttributExige(matiere, u"TitreProgramme"),
                                         Xi().DernierOrdreDeProgression(ANumeroProgression) + 1);
    const IPtr<IServiceRelationDossierProgression> liens = Service<IServiceRelationDossierProgression>();
    auto sousDossier = [&](uint32_t APere, const Chaine& ATitre) {
      const uint32_t numero = CreerDossier(ANumeroProgression, ATitre, 0);
      uint32_t relation = 0;
      liens->Creer(APere, numero, relation);
      return numero;
    };
    for (const TNoeudXml& chapitre : Enfants(matiere)) {
      const uint32_t dossierChapitre = sousDossier(racine, AttributExige(chapitre, cLibelle));
      for (const TNoeudXml& partie : Enfants(chapitre)) {
        const Chaine titre = AttributExige(partie, cLibelle);
        // A part without label is no folder: its notions go to the chapter.
        const uint32_t dossierPartie = titre.empty() ? dossierChapitre : sousDossier(dossierChapitre, titre);
        for (const TNoeudXml& notion : Enfants(partie)) {
          const std::vector<TNoeudXml> details = Enfants(notion);
          if (details.empty()) {
            ImporterContenu(dossierPartie, notion);
          } else {
            AttributExige(notion, cLibelle);
            for (const TNoeudXml& detail : details) ImporterContenu(dossierPartie, detail);
          }
        }
      }
    }
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_DossierProgression_Operations.inc"
