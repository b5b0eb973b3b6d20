#include "pages/VlmRequeteHttpFicheCours.h"

#include <cmath>

#include "base/BaseXiVlm.h"
#include "domain/VlmCours.h"
#include "foundation/Domaine.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "pages/ListeUtilitaires.h"
#include "pages/UtilitaireDivers.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "pages/VlmUtilitaireHttpCahierDeTextes.h"
#include "pages/VlmUtilitaireHttpEmploiDuTemps.h"
#include "platform/DateHeure.h"
#include "platform/Format.h"
#include "queries/RequetesVisu_EtiquetteCours.h"
#include "queries/Requetes_Cours.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/timetable/TableTrv_RelationCoursSubstitut.h"
#include "web/HttpRessource.h"
#include "web/VlmXmlDonnee.h"

MK_DEFINIR_CLASSE(TRequeteHttpFicheCours, TRequeteHttpConsultation, nullptr)

namespace {

// The spaces whose member is the pupil the sheet is about.
bool EstEspaceDeLEleve(TypeGenreEspace AEspace) {
  return AEspace == Espace_Parent || AEspace == Espace_Eleve || AEspace == Espace_Entreprise ||
         AEspace == Mobile_Eleve || AEspace == Mobile_Parent;
}

// "13h00": the time of day of a date, as the grid labels its hours.
Chaine TexteHeure(TDateTime AInstant) {
  uint16_t heures = 0;
  uint16_t minutes = 0;
  uint16_t secondes = 0;
  uint16_t millisecondes = 0;
  DecodeTime(AInstant, heures, minutes, secondes, millisecondes);
  return Format(u"%.2dh%.2d", {static_cast<int32_t>(heures), static_cast<int32_t>(minutes)});
}

// The statuses of a course that stands for another one in some weeks.
bool EstStatutSubstitue(TypeStatutCours AStatut) {
  return AStatut == EnseignementRemplacement || AStatut == EnseignementAnnule || AStatut == EnseignementPermanence;
}

}  // namespace

bool TRequeteHttpFicheCours::CoursSubstitue(uint32_t ACours, uint32_t ASemaine, uint32_t& AAutreCours,
                                            uint32_t& ASemaineAutre) const {
  AAutreCours = 0;
  ASemaineAutre = 0;
  if (ACours == 0) return false;
  TXiRelationCoursSubstitut& substitutions = *FBaseXiVlm->XiRelationCoursSubstitut();
  // The links of the course on either side, those covering the week first.
  TypeListeCardinal liens = substitutions.NumerosRelationsDeCoursNormal(ACours);
  const TypeListeCardinal commeSubstitut = substitutions.NumerosRelationsDeCoursSubstitut(ACours);
  for (int32_t i = 0; i < commeSubstitut.Count(); ++i) liens.Ajouter(commeSubstitut.Element(i));
  const TypeRelationCoursSubstitut* trouve = nullptr;
  TypeRelationCoursSubstitut lien{};
  TypeRelationCoursSubstitut premier{};
  bool avecPremier = false;
  for (int32_t i = 0; i < liens.Count(); ++i) {
    if (!substitutions.TryLireArticle(liens.Element(i), lien)) continue;
    const uint32_t autre = lien.NumeroCoursNormal == ACours ? lien.NumeroCoursSubstitut : lien.NumeroCoursNormal;
    if (autre == 0 || autre == ACours || !FBaseXiVlm->XiCours()->ArticleExiste(autre)) continue;
    if (!avecPremier) {
      premier = lien;
      avecPremier = true;
    }
    if (lien.Domaine.Contient(ASemaine)) {
      trouve = &lien;
      break;
    }
  }
  if (trouve == nullptr && !avecPremier) return false;
  const TypeRelationCoursSubstitut& retenu = trouve != nullptr ? *trouve : premier;
  AAutreCours = retenu.NumeroCoursNormal == ACours ? retenu.NumeroCoursSubstitut : retenu.NumeroCoursNormal;
  ASemaineAutre = retenu.Domaine.PremiereSemaine();
  return true;
}

void TRequeteHttpFicheCours::AjouterFiche(const TypeParametresHttpConsultation& AParametres, uint32_t ACours,
                                          uint32_t ASemaine, TypeHttpRessource AGenre) const {
  TypeCours cours{};
  if (!FBaseXiVlm->XiCours()->TryLireArticle(ACours, cours)) return;
  TUtilitaireHttpEmploiDuTemps& emploiDuTemps = *Utilitaires()->UtilitaireEmploiDuTemps();
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const TypeStatutCours statut = emploiDuTemps.GetGenreCours(ACours, ASemaine);
  const IXMLNode noeud = FXmlDonnee->FCours->CreerNoeud(AParametres.Noeud, u"Cours", ACours, statut, u"", false, true);
  if (statut != EnseignementNormal) {
    // The teacher's timetable words the label for him, the others for the
    // class.
    const bool professeur = AGenre == HttpRessource_Enseignant;
    Chaine libelle;
    FBaseXiVlm->RequetesVisuEtiquetteCours()->TexteEtiquetteCoursSemaine(
        ACours, THttpDivers::DomaineDUneSemaine(ASemaine),
        professeur ? TypeGenreRessource::Professeur : TypeGenreRessource::Classe, professeur, libelle);
    utilitaire.CreerString(noeud, u"Statut", libelle);
  }
  const TColor fond = emploiDuTemps.GetCouleurMatiere(cours.NumeroMatiere);
  utilitaire.CreerColor(noeud, u"CouleurFond", fond);
  utilitaire.CreerColor(noeud, u"CouleurTexte", VlmUtilitaireHttpBulletinEtReleve::CouleurTexteContrastee(fond));
  TRequetesCours& requetes = *FBaseXiVlm->RequetesCours();
  const int32_t semaine = static_cast<int32_t>(ASemaine);
  // A course outside the grid has no date and no hours.
  const TDateTime debut = requetes.DateDeCours(ACours, semaine, false, true);
  if (debut != 0) {
    utilitaire.CreerString(noeud, u"HeureDebut", TexteHeure(debut));
    utilitaire.CreerString(noeud, u"HeureFin", TexteHeure(requetes.DateDeCours(ACours, semaine, true, true)));
  }
  utilitaire.CreerDateTime(noeud, u"Date", debut, true);

  TXiRelationCoursRessource& liens = *FBaseXiVlm->XiRelationCoursRessource();
  const TypeEnsembleCardinal professeurs = liens.NumerosProfesseursDeCours(ACours);
  for (int32_t i = 0; i < professeurs.Count(); ++i) {
    const uint32_t professeur = professeurs.Element(i);
    const bool absent = statut == EnseignementAnnule &&
                        emploiDuTemps.EstProfesseurAbsentPendantCours(ACours, professeur, ASemaine);
    FXmlDonnee->FProfesseur->CreerNoeud(noeud, u"Professeur", professeur, absent ? 1 : 0, u"", false, true);
  }
  FXmlDonnee->FMatiere->CreerNoeud(noeud, u"Matiere", cours.NumeroMatiere, -1, u"", false, true);
  const uint32_t classe = liens.PremiereClasseDeCours(ACours);
  if (classe != 0) FXmlDonnee->FClasse->CreerNoeud(noeud, u"Classe", classe, -1, u"", false, true);
  const uint32_t groupe = liens.PremierGroupeDeCours(ACours);
  if (groupe != 0) FXmlDonnee->FGroupe->CreerNoeud(noeud, u"Groupe", groupe, -1, u"", false, true);
  // The room by its name only: the page links it to nothing.
  utilitaire.CreerNoeud(noeud, u"Salle", -1, liens.NomPremiereSalleDeCours(ACours));
}

void TRequeteHttpFicheCours::Traiter(TypeParametresHttpConsultation& AParametres) {
  const IXMLNode& parametres = AParametres.NoeudParametres;
  uint32_t ressource = 0;
  TypeHttpRessource genre = HttpRessource_Aucune;
  const bool espaceEleve = EstEspaceDeLEleve(AParametres.GenreEspace);
  if (espaceEleve) {
    ressource = AParametres.NumeroMembre;
    genre = HttpRessource_Eleve;
  } else {
    Utilitaires()->UtilitaireEmploiDuTemps()->LireRessource(AParametres, ressource, genre);
  }
  // A parameter that does not read leaves 0: no course, or week 0.
  uint32_t cours = 0;
  uint32_t semaine = 0;
  FXmlDonnee->FCours->GetNumeroNoeud(cours, parametres, u"Cours");
  FXmlDonnee->Utilitaire()->GetCardinal(semaine, parametres, u"NumeroSemaine");

  // A pupil and his family see only the pupil's own courses of that week.
  if (espaceEleve) {
    const TypeListeCardinal siens = TCours::GetListeArticleDEleveSurLaSemaine(ressource, semaine, true);
    bool sien = false;
    for (int32_t i = 0; i < siens.Count() && !sien; ++i) sien = siens.Element(i) == cours;
    if (!sien) return;
  }

  uint32_t autre = 0;
  uint32_t semaineAutre = 0;
  if (EstStatutSubstitue(Utilitaires()->UtilitaireEmploiDuTemps()->GetGenreCours(cours, semaine)) &&
      CoursSubstitue(cours, semaine, autre, semaineAutre))
    AjouterFiche(AParametres, autre, semaineAutre, genre);
  AjouterFiche(AParametres, cours, semaine, genre);
  Utilitaires()->UtilitaireCahierDeTextes()->AjouterCahierDeTextesDeCours(AParametres, cours,
                                                                           THttpDivers::DomaineDUneSemaine(semaine));
}
