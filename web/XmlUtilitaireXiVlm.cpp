#include "web/XmlUtilitaireXiVlm.h"

#include <unordered_set>

#include "base/BaseXiVlm.h"
#include "datacore/XiClientServeur.h"
#include "domain/VlmPeriodeNotation.h"
#include "foundation/InfosChamps.h"
#include "platform/Format.h"
#include "queries/RequetesVisuVlm_Classe.h"
#include "queries/RequetesVisuVlm_Competence.h"
#include "queries/RequetesVisuVlm_Groupe.h"
#include "queries/RequetesVisu_Civilite.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/RequetesVisu_InspecteurPedagogique.h"
#include "queries/RequetesVisu_Option.h"
#include "queries/RequetesVisu_Personnel.h"
#include "queries/RequetesVisu_Professeur.h"
#include "queries/RequetesVisu_Responsable.h"
#include "queries/RequetesVisu_Service.h"
#include "tables/common/CleIndex.h"
#include "tables/structure/TableTrv_Discipline.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "web/XmlLecture.h"

MK_DEFINIR_CLASSE(TXmlUtilitaireXiVlm, TXmlUtilitaireXi, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiLibelleChamp, TXmlUtilitaireXiVlm, nullptr)

TXmlUtilitaireXiVlm::TXmlUtilitaireXiVlm(TBaseXiVlm* ABaseXi, TXiClientServeur_* AXi, TIndexComparaison_* AIndex,
                                         TXmlUtilitaireProduit* AUtilitaire)
    : TXmlUtilitaireXi(ABaseXi, AXi, AIndex), FBaseXiVlm(ABaseXi), FUtilitaire(AUtilitaire) {}

const TInfoChamp* TXmlUtilitaireXiVlm::ChampTexte(ChaineVue ANomChamp) const {
  const TInfoChamp* champ = TInfosChamps::GetInfoChamp(FXi->GetInfosChamps(), ANomChamp);
  if (champ == nullptr || champ->TypeInfo() != &TypeInfo_String)
    throw EInvalidOperation(Format(u"%s : pas de champ texte %s", {Chaine(ClassName()), Chaine(ANomChamp)}));
  return champ;
}

Chaine TXmlUtilitaireXiVlm::TexteDuChamp(uint32_t ANumero, const TInfoChamp* AChamp) const {
  if (!FXi->ArticleExiste(ANumero)) return Chaine();
  const auto* record = static_cast<const uint8_t*>(FXi->RecordDeNumero(ANumero));
  return *reinterpret_cast<const Chaine*>(record + AChamp->Offset());
}

TXmlUtilitaireXiLibelleChamp::TXmlUtilitaireXiLibelleChamp(TBaseXiVlm* ABaseXi, TXiClientServeur_* AXi,
                                                           TIndexComparaison_* AIndex, ChaineVue ANomChamp,
                                                           TXmlUtilitaireProduit* AUtilitaire)
    : TXmlUtilitaireXiVlm(ABaseXi, AXi, AIndex, AUtilitaire), FChamp(ChampTexte(ANomChamp)) {}

Chaine TXmlUtilitaireXiLibelleChamp::StrLibelle(uint32_t ANumero) const { return TexteDuChamp(ANumero, FChamp); }

// ------------------------------------------------- labels read from one field

// Defines a utility declared by MK_UTILITAIRE_XI_CHAMP over the field CHAMP.
#define MK_DEFINIR_UTILITAIRE_XI_CHAMP(T, CHAMP)                                \
  MK_DEFINIR_CLASSE(T, TXmlUtilitaireXiLibelleChamp, nullptr)                   \
  T::T(TBaseXiVlm* ABaseXi, TXiClientServeur_* AXi, TIndexComparaison_* AIndex) \
      : TXmlUtilitaireXiLibelleChamp(ABaseXi, AXi, AIndex, CHAMP) {}

MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiActeurDossier, u"Nom")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiActualite, u"Titre")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiAnneePrecedente, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiAppreciation, u"Intitule")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiAppreciationAnnuelle, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiAppreciationGenerique, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiCategorieCahierDeTexte, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiClasseHistorique, u"Nom")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiContenuDeCours, u"Titre")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiDocJointEtablissement, u"LienExterne.LibellePublie")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiDocumentJoint, u"LienExterne.LibellePublie")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiDossierProgression, u"Titre")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiEntreprise, u"RaisonSociale")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiEtablissement, u"Nom")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiEvaluation, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiEvaluationHistorique, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiFamilleGenerique, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiFonctionEntreprise, u"Nom")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiFonctionPersonnel, u"Nom")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiInfoMedicale, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiInternetAliment, u"Nom")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiInternetCategorie, u"Nom")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiInternetEvenement, u"Titre")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiLieuDossier, u"Nom")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiMaitreDeStage, u"Nom")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiMedia, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiMention, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiModeleTravailAFaire, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiMotifAbsenceEleve, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiMotifRetard, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiNature, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiNaturePunition, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiNiveau, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiNiveauDacquisition, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiObjetDossier, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiOrientation, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiPalier, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiProgression, u"Titre")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiSousItem, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiSousMatiere, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiSpecialite, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiSurMatiere, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiTravailAFaire, u"Titre")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiTypeDeStage, u"Libelle")
MK_DEFINIR_UTILITAIRE_XI_CHAMP(TXmlUtilitaireXiZone, u"Libelle")
#undef MK_DEFINIR_UTILITAIRE_XI_CHAMP
// ------------------------------------------------------------ grading periods

MK_DEFINIR_CLASSE(TXmlUtilitaireXiPeriodeNotation, TXmlUtilitaireXiLibelleChamp, nullptr)

TXmlUtilitaireXiPeriodeNotation::TXmlUtilitaireXiPeriodeNotation(TBaseXiVlm* ABaseXi, TXiClientServeur_* AXi,
                                                                 TIndexComparaison_* AIndex,
                                                                 TXmlUtilitaireProduit* AUtilitaire)
    : TXmlUtilitaireXiLibelleChamp(ABaseXi, AXi, AIndex, u"Libelle", AUtilitaire) {}

bool TXmlUtilitaireXiPeriodeNotation::GetNumeroEtGenre(uint32_t& ANumero, TypeChoixNotation& AChoix,
                                                       const IXMLNode& ANoeud, ChaineVue ANom) const {
  uint32_t choix = 0;
  GetGenre(choix, ANoeud, ANom);
  AChoix = choix <= static_cast<uint32_t>(TypeChoixNotation::ParPeriode) ? static_cast<TypeChoixNotation>(choix)
                                                                         : TypeChoixNotation::TousLesDevoirs;
  return GetNumeroNoeud(ANumero, ANoeud, ANom);
}

// -------------------------------------------------------- published settings

MK_DEFINIR_CLASSE(TXmlUtilitaireXiPublicationSurInternet, TXmlUtilitaireXiVlm, nullptr)

void TXmlUtilitaireXiPublicationSurInternet::AjouterParametres(const IXMLNode& ANoeud, uint32_t AIdentPere,
                                                               bool AAvecNoeudPere, bool ASeulementPublie) const {
  IXMLNode noeud = ANoeud;
  if (AAvecNoeudPere) {
    const uint32_t numeroPere = FXi->GetNumeroDIdent(AIdentPere);
    if (numeroPere != 0) {
      const auto& pere = *static_cast<const TypePublicationSurInternet*>(FXi->RecordDeNumero(numeroPere));
      noeud = CreerCategorie(ANoeud, pere.Nom, static_cast<int32_t>(pere.Indice), -1, ChaineVue(), -1, true);
    }
  }
  AjouterEnfants(noeud, AIdentPere, ASeulementPublie);
}

void TXmlUtilitaireXiPublicationSurInternet::AjouterEnfants(const IXMLNode& ANoeud, uint32_t AIdentPere,
                                                            bool ASeulementPublie) const {
  // The tree comes from the main server: a category that is its own
  // ancestor is written once, not followed for ever.
  std::unordered_set<uint32_t> parcourus{AIdentPere};
  AjouterEnfants(ANoeud, AIdentPere, ASeulementPublie, parcourus);
}

void TXmlUtilitaireXiPublicationSurInternet::AjouterEnfants(const IXMLNode& ANoeud, uint32_t AIdentPere,
                                                            bool ASeulementPublie,
                                                            std::unordered_set<uint32_t>& AParcourus) const {
  auto* table = static_cast<TXiPublicationSurInternet*>(FXi);
  const TXmlUtilitaireProduit& valeurs = XmlLecture::Lecteur();
  TParcoursIndex parcours;
  InitParcoursDeCle(parcours, table->FIndexEnfants, {AIdentPere});
  TypePublicationSurInternet enfant;
  while (table->ParcoursSuivantEtLire(parcours, enfant) && enfant.IdentPere == AIdentPere) {
    if (ASeulementPublie && !enfant.Publie) continue;
    if (enfant.TypeVariable != TypeHttpCategorie) {
      valeurs.CreerVariable(ANoeud, enfant.Nom, enfant.TypeVariable, enfant.Valeur);
      continue;
    }
    const IXMLNode categorie =
        CreerCategorie(ANoeud, enfant.Nom, static_cast<int32_t>(enfant.Indice), -1, ChaineVue(), -1, true);
    if (AParcourus.insert(enfant.Ident).second) AjouterEnfants(categorie, enfant.Ident, ASeulementPublie, AParcourus);
  }
}

// ------------------------------------- labels of the query layer, or composed

MK_DEFINIR_CLASSE(TXmlUtilitaireXiCahierDeTexte, TXmlUtilitaireXiVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiCivilite, TXmlUtilitaireXiVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiClasse, TXmlUtilitaireXiVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiCompetence, TXmlUtilitaireXiVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiDiscipline, TXmlUtilitaireXiVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiElementPilierDeCompetence, TXmlUtilitaireXiVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiEleve, TXmlUtilitaireXiVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiGroupe, TXmlUtilitaireXiVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiInspecteurPedagogique, TXmlUtilitaireXiVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiMatiere, TXmlUtilitaireXiVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiMetaMatiere, TXmlUtilitaireXiVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiOption, TXmlUtilitaireXiVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiPersonnel, TXmlUtilitaireXiVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiPilierDeCompetence, TXmlUtilitaireXiVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiProfesseur, TXmlUtilitaireXiVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiResponsable, TXmlUtilitaireXiVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiService, TXmlUtilitaireXiVlm, nullptr)

// Every label below is empty for an article that does not exist; the
// display routines are not asked about numbers that designate nothing.

Chaine TXmlUtilitaireXiCahierDeTexte::StrLibelle(uint32_t) const { return Chaine(); }

Chaine TXmlUtilitaireXiCivilite::StrLibelle(uint32_t ANumero) const {
  return FXi->ArticleExiste(ANumero) ? FBaseXiVlm->RequetesVisuCivilite()->CiviliteDeNumero(ANumero) : Chaine();
}

Chaine TXmlUtilitaireXiClasse::StrLibelle(uint32_t ANumero) const {
  return FXi->ArticleExiste(ANumero) ? FBaseXiVlm->RequetesVisuClasse()->NomClasseDeNumero(ANumero) : Chaine();
}

Chaine TXmlUtilitaireXiCompetence::StrLibelle(uint32_t ANumero) const {
  return FXi->ArticleExiste(ANumero) ? FBaseXiVlm->RequetesVisuCompetence()->LibelleCompetence(ANumero) : Chaine();
}

Chaine TXmlUtilitaireXiDiscipline::StrLibelle(uint32_t ANumero) const {
  if (!FXi->ArticleExiste(ANumero)) return Chaine();
  const auto& discipline = *static_cast<const TypeDiscipline*>(FXi->RecordDeNumero(ANumero));
  return discipline.Libelle.empty() ? discipline.Nom : discipline.Libelle;
}

Chaine TXmlUtilitaireXiElementPilierDeCompetence::StrLibelle(uint32_t ANumero) const {
  return FXi->ArticleExiste(ANumero) ? FBaseXiVlm->RequetesVisuCompetence()->LibelleElementPilier(ANumero) : Chaine();
}

Chaine TXmlUtilitaireXiEleve::StrLibelle(uint32_t ANumero) const {
  return FXi->ArticleExiste(ANumero) ? FBaseXiVlm->RequetesVisuEleve()->NomEleveDeNumero(ANumero, MNP_Nom_Prenom)
                                     : Chaine();
}

Chaine TXmlUtilitaireXiGroupe::StrLibelle(uint32_t ANumero) const {
  return FXi->ArticleExiste(ANumero) ? FBaseXiVlm->RequetesVisuGroupe()->NomGroupeDeNumero(ANumero) : Chaine();
}

Chaine TXmlUtilitaireXiInspecteurPedagogique::StrLibelle(uint32_t ANumero) const {
  return FXi->ArticleExiste(ANumero)
             ? FBaseXiVlm->RequetesVisuInspecteurPedagogique()->NomInspecteurDeNumero(ANumero, MNP_Civ_Nom_Prenom)
             : Chaine();
}

Chaine TXmlUtilitaireXiMatiere::StrLibelle(uint32_t ANumero) const {
  return FXi->ArticleExiste(ANumero) ? FBaseXiVlm->XiMatiere()->GetLibelle(ANumero) : Chaine();
}

Chaine TXmlUtilitaireXiMetaMatiere::StrLibelle(uint32_t ANumero) const {
  if (!FXi->ArticleExiste(ANumero)) return Chaine();
  const auto& metaMatiere = *static_cast<const TypeMetaMatiere*>(FXi->RecordDeNumero(ANumero));
  return metaMatiere.Libelle + u"-" + metaMatiere.LibelleLong;
}

Chaine TXmlUtilitaireXiOption::StrLibelle(uint32_t ANumero) const {
  return FXi->ArticleExiste(ANumero) ? FBaseXiVlm->RequetesVisuOption()->LibelleOption(ANumero) : Chaine();
}

Chaine TXmlUtilitaireXiPersonnel::StrLibelle(uint32_t ANumero) const {
  return FXi->ArticleExiste(ANumero)
             ? FBaseXiVlm->RequetesVisuPersonnel()->NomPersonnelDeNumero(ANumero, MNP_Nom_Prenom)
             : Chaine();
}

Chaine TXmlUtilitaireXiPilierDeCompetence::StrLibelle(uint32_t ANumero) const {
  return FXi->ArticleExiste(ANumero) ? FBaseXiVlm->RequetesVisuCompetence()->LibellePilier(ANumero) : Chaine();
}

Chaine TXmlUtilitaireXiProfesseur::StrLibelle(uint32_t ANumero) const {
  return FXi->ArticleExiste(ANumero)
             ? FBaseXiVlm->RequetesVisuProfesseur()->NomProfesseurDeNumero(ANumero, MNP_Nom_IPrenom)
             : Chaine();
}

Chaine TXmlUtilitaireXiResponsable::StrLibelle(uint32_t ANumero) const {
  return FXi->ArticleExiste(ANumero)
             ? FBaseXiVlm->RequetesVisuResponsable()->NomResponsableDeNumero(ANumero, MNP_Civ_Nom_Prenom)
             : Chaine();
}

Chaine TXmlUtilitaireXiService::StrLibelle(uint32_t ANumero) const {
  return FXi->ArticleExiste(ANumero) ? FBaseXiVlm->RequetesVisuService()->LibelleService(ANumero) : Chaine();
}

// ---------------------------------------------------------------- composites

MK_DEFINIR_CLASSE(TXmlUtilitaireXiClasseGroupe, TXmlUtilitaireVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiUtilisateur, TXmlUtilitaireVlm, nullptr)
MK_DEFINIR_CLASSE(TXmlUtilitaireXiMembre, TXmlUtilitaireVlm, nullptr)

TXmlUtilitaireXiClasseGroupe::TXmlUtilitaireXiClasseGroupe(TXmlUtilitaireXiVlm* AClasse, TXmlUtilitaireXiVlm* AGroupe)
    : FClasse(AClasse), FGroupe(AGroupe) {}

bool TXmlUtilitaireXiClasseGroupe::GetNumeroEtGenre(uint32_t& ANumero, TypeHttpRessource& AGenre,
                                                    const IXMLNode& ANoeud, ChaineVue ANom) const {
  GetGenreEnum(AGenre, ANoeud, ANom, TypeInfo_TypeHttpRessource);
  if (AGenre == HttpRessource_Classe) return FClasse->GetNumeroNoeud(ANumero, ANoeud, ANom);
  if (AGenre == HttpRessource_Groupe) return FGroupe->GetNumeroNoeud(ANumero, ANoeud, ANom);
  ANumero = 0;
  AGenre = HttpRessource_Aucune;
  return false;
}

namespace {

// The node's article through the utility chosen for the space: true when
// the number is not 0; a space without utility gives 0, no kind, false.
bool NumeroEtGenreDEspaceXi(TXmlUtilitaireXiVlm* AUtilitaire, uint32_t& ANumero, const IXMLNode& ANoeud,
                            ChaineVue ANom) {
  ANumero = 0;
  if (AUtilitaire == nullptr) return false;
  AUtilitaire->GetNumeroNoeud(ANumero, ANoeud, ANom);
  return ANumero != 0;
}

}  // namespace

TXmlUtilitaireXiUtilisateur::TXmlUtilitaireXiUtilisateur(TXmlUtilitaireXiVlm* AProfesseur,
                                                         TXmlUtilitaireXiVlm* AResponsable, TXmlUtilitaireXiVlm* AEleve,
                                                         TXmlUtilitaireXiVlm* AMaitreDeStage,
                                                         TXmlUtilitaireXiVlm* AInspecteur,
                                                         TXmlUtilitaireXiVlm* APersonnel)
    : FProfesseur(AProfesseur),
      FResponsable(AResponsable),
      FEleve(AEleve),
      FMaitreDeStage(AMaitreDeStage),
      FInspecteur(AInspecteur),
      FPersonnel(APersonnel) {}

TXmlUtilitaireXiVlm* TXmlUtilitaireXiUtilisateur::UtilitaireDEspace(TypeGenreEspace AGenreEspace,
                                                                    TypeHttpRessource& AGenre) const {
  AGenre = THttpRessource::GetGenreUtilisateurDEspace(AGenreEspace);
  switch (AGenre) {
    case HttpRessource_Enseignant: return FProfesseur;
    case HttpRessource_Responsable: return FResponsable;
    case HttpRessource_Eleve: return FEleve;
    case HttpRessource_MaitreDeStage: return FMaitreDeStage;
    case HttpRessource_InspecteurPedagogique: return FInspecteur;
    case HttpRessource_Personnel: return FPersonnel;
    default: AGenre = HttpRessource_Aucune; return nullptr;
  }
}

bool TXmlUtilitaireXiUtilisateur::GetNumeroEtGenre(uint32_t& ANumero, TypeHttpRessource& AGenre,
                                                   TypeGenreEspace AGenreEspace, const IXMLNode& ANoeud,
                                                   ChaineVue ANom) const {
  return NumeroEtGenreDEspaceXi(UtilitaireDEspace(AGenreEspace, AGenre), ANumero, ANoeud, ANom);
}

TXmlUtilitaireXiMembre::TXmlUtilitaireXiMembre(TXmlUtilitaireXiVlm* AProfesseur, TXmlUtilitaireXiVlm* AEleve,
                                               TXmlUtilitaireXiVlm* APersonnel)
    : FProfesseur(AProfesseur), FEleve(AEleve), FPersonnel(APersonnel) {}

TXmlUtilitaireXiVlm* TXmlUtilitaireXiMembre::UtilitaireDEspace(TypeGenreEspace AGenreEspace,
                                                               TypeHttpRessource& AGenre) const {
  switch (AGenreEspace) {
    case Espace_Professeur:
    case Mobile_Professeur:
    case Espace_Academie: AGenre = HttpRessource_Enseignant; return FProfesseur;
    case Espace_Parent:
    case Mobile_Parent:
    case Espace_Eleve:
    case Mobile_Eleve:
    case Espace_Entreprise: AGenre = HttpRessource_Eleve; return FEleve;
    case Espace_Etablissement: AGenre = HttpRessource_Personnel; return FPersonnel;
    default: AGenre = HttpRessource_Aucune; return nullptr;
  }
}

bool TXmlUtilitaireXiMembre::GetNumeroEtGenre(uint32_t& ANumero, TypeHttpRessource& AGenre,
                                              TypeGenreEspace AGenreEspace, const IXMLNode& ANoeud,
                                              ChaineVue ANom) const {
  return NumeroEtGenreDEspaceXi(UtilitaireDEspace(AGenreEspace, AGenre), ANumero, ANoeud, ANom);
}
