#include "pages/VlmUtilitaireHttpCahierDeTextes.h"

#include <cmath>

#include "base/BaseXiVlm.h"
#include "domain/VlmCours.h"
#include "domain/VlmTravailAFaire.h"
#include "foundation/Domaine.h"
#include "foundation/MappingCardinalDomaine.h"
#include "foundation/TypeEnsemble.h"
#include "foundation/TypeListe.h"
#include "pages/RessourcesPages.h"
#include "pages/UtilitaireDivers.h"
#include "pages/VlmUtilitaireHttpBulletinEtReleve.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Autorisation.h"
#include "queries/Requetes_CahierDeTexte.h"
#include "queries/Requetes_CoursDEleve.h"
#include "queries/Requetes_CoursDeRessource.h"
#include "queries/Requetes_Groupe.h"
#include "queries/Requetes_Places.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Configuration.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/lesson-book/TableTrv_CahierDeTexte.h"
#include "tables/lesson-book/TableTrv_ContenuDeCours.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/lesson-book/TableTrv_DocumentJoint.h"
#include "tables/lesson-book/TableTrv_RelationCahierDeTexteElement.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/lesson-book/TableTrv_RelationDocumentJointTAF.h"
#include "tables/lesson-book/TableTrv_RelationTravailAFaireEleve.h"
#include "tables/lesson-book/TableTrv_TravailAFaire.h"
#include "tables/lesson-book/TableTrv_VisaCahierDeTexte.h"
#include "web/RequeteHttpConsultation.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TUtilitaireHttpCahierDeTextes, TConteneurHttp, nullptr)

namespace {

const TXmlUtilitaireProduit& ProduitCdt() { return XmlLecture::Lecteur(); }

// Homework carries its due time; the pages ask by whole days.
TDateTime JourCdt(TDateTime ADate) { return std::floor(ADate); }
TDateTime FinDeJourCdt(TDateTime ADate) { return std::floor(ADate) + 86399.0 / 86400.0; }

// Every status but the class-council slots: the lessons a lesson book can
// be kept for.
const TypeEnsembleStatutsCours cStatutsCoursCdt{EnseignementNormal, EnseignementRemplacement, EnseignementAnnule,
                                                EnseignementPermanence};

// What the enciphered link of a file needs of the request.
struct TContexteLienCdt {
  const TypeParametresHttpConsultation* Consultation;
  Chaine Url;
};

void RecevoirUrlCdt(void* ADonneesUtilisateur, const Chaine& AUrl, void*, void*) {
  auto* contexte = static_cast<TContexteLienCdt*>(ADonneesUtilisateur);
  // The plain link never leaves the server: without the session's cipher
  // (or for a file that is not published) the link stays empty.
  if (AUrl.empty() || !contexte->Consultation->CallBackChiffrementUrl) return;
  contexte->Url = contexte->Consultation->CallBackChiffrementUrl(AUrl, contexte->Consultation->NumeroSession);
}

}  // namespace

TUtilitaireHttpCahierDeTextes::TUtilitaireHttpCahierDeTextes(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                                                             TUtilitaireDivers* AUtilitaireDivers)
    : TConteneurHttp(ABaseXiVlm, AXmlDonnee), FUtilitaireDivers(AUtilitaireDivers) {}

// ---- Course geometry

namespace {

// The course's place on the grid; false when it or its father cannot be
// read.
bool PlaceDeCoursCdt(TBaseXiVlm* ABase, uint32_t ACours, uint32_t& APlace, uint32_t& ADuree) {
  const TypeCours* cours = RecordSiExiste(*ABase->XiCours(), ACours);
  if (cours == nullptr) return false;
  try {
    APlace = ABase->XiCours()->PlaceReelle(*cours);
  } catch (const Exception&) {
    return false;
  }
  ADuree = cours->Duree;
  return true;
}

// The entry of a homework or content, and the entry's course; false when
// either cannot be read.
bool CahierEtCoursDElementCdt(TBaseXiVlm* ABase, uint32_t AElement, TypeGenreElementCDT AGenre, uint32_t& ACahier,
                              const TypeCahierDeTexte*& AEntree, const TypeCours*& ACours) {
  ACahier = ABase->XiRelationCahierDeTexteElement()->NumeroCahierDeTexteDElement(AElement, AGenre);
  AEntree = RecordSiExiste(*ABase->XiCahierDeTexte(), ACahier);
  if (AEntree == nullptr) return false;
  ACours = RecordSiExiste(*ABase->XiCours(), AEntree->NumeroCours);
  return ACours != nullptr;
}

}  // namespace

TDateTime VlmUtilitaireHttpCahierDeTextes::DateHeureDeCoursDansSemaine(TBaseXiVlm* ABaseXiVlm, uint32_t ACours,
                                                                       uint32_t ASemaine) {
  uint32_t place = 0, duree = 0;
  if (ASemaine == 0 || !PlaceDeCoursCdt(ABaseXiVlm, ACours, place, duree)) return 0;
  TRequetesPlaces* places = ABaseXiVlm->RequetesPlaces();
  return places->DateHeureDePlace(places->PlaceDeSemaine(place, int32_t(ASemaine)), false);
}

TypeListeCardinal VlmUtilitaireHttpCahierDeTextes::TravauxDuJourDeCours(TBaseXiVlm* ABaseXiVlm, uint32_t ACours,
                                                                       TDateTime AJour) {
  TypeListeCardinal retenus;
  const TypeCours* cours = RecordSiExiste(*ABaseXiVlm->XiCours(), ACours);
  if (cours == nullptr) return retenus;
  const TDateTime jour = JourCdt(AJour);
  TXiRelationCoursRessource* liens = ABaseXiVlm->XiRelationCoursRessource();
  const uint32_t classe = liens->PremiereClasseDeCours(ACours);
  const uint32_t groupe = liens->PremierGroupeDeCours(ACours);
  // The sets hold live rows only: a link to a deleted group or class
  // matches nothing.
  TypeEnsembleCardinal groupesDeClasse, classesDeGroupe;
  if (classe != 0)
    ABaseXiVlm->RequetesGroupe()->GroupesDesElevesDeClasse(classe, groupesDeClasse, jour, jour);
  else if (groupe != 0)
    ABaseXiVlm->RequetesGroupe()->ClassesDesElevesDeGroupe(groupe, classesDeGroupe, jour, jour);
  const TypeListeCardinal travaux = ABaseXiVlm->XiTravailAFaire()->NumerosTravauxEntreDates(jour, FinDeJourCdt(jour));
  for (int32_t i = 0; i < travaux.Count(); ++i) {
    const uint32_t travail = travaux.Element(i);
    uint32_t cahier = 0;
    const TypeCahierDeTexte* entree = nullptr;
    const TypeCours* coursEntree = nullptr;
    if (!CahierEtCoursDElementCdt(ABaseXiVlm, travail, tGECDT_TravailAFaire, cahier, entree, coursEntree)) continue;
    if (coursEntree->NumeroMatiere != cours->NumeroMatiere) continue;
    const uint32_t classeEntree = liens->PremiereClasseDeCours(entree->NumeroCours);
    const uint32_t groupeEntree = liens->PremierGroupeDeCours(entree->NumeroCours);
    if (classe != 0 ? classeEntree == classe || groupesDeClasse.Contient(groupeEntree)
                    : groupe != 0 && (groupeEntree == groupe || classesDeGroupe.Contient(classeEntree)))
      retenus.Ajouter(travail);
  }
  return retenus;
}

// ---- Page

void TUtilitaireHttpCahierDeTextes::AjouterCahierDeTextes(const TypeParametresHttpConsultation& AConsultation) const {
  TParametresAnnee* annee = FBaseXiVlm->ParametresAnnee();
  TypeDomaine semaines;
  TDateTime debut = 0, fin = 0;
  if (ProduitCdt().GetDomaine(semaines, AConsultation.NoeudParametres, u"Domaine")) {
    annee->GetDatesDeDomaine(semaines, debut, fin);
  } else {
    debut = XmlLecture::DateTime(AConsultation.NoeudParametres, u"DateDebut", true).value_or(0);
    fin = XmlLecture::DateTime(AConsultation.NoeudParametres, u"DateFin", true).value_or(0);
    semaines = annee->GetDomaineDeDates(debut, fin);
  }
  if (AConsultation.GenreEspace == Espace_Professeur || AConsultation.GenreEspace == Espace_Academie)
    AjouterListesEnseignant(AConsultation, semaines, fin, debut);
  else
    AjouterListesEleve(AConsultation, semaines, fin, debut);
}

void TUtilitaireHttpCahierDeTextes::AjouterListesEnseignant(const TypeParametresHttpConsultation& AConsultation,
                                                            const TypeDomaine& ASemaines, TDateTime ADateFin,
                                                            TDateTime ADateDebut) const {
  uint32_t ressource = 0;
  TypeHttpRessource genre = HttpRessource_Aucune;
  FXmlDonnee->FClasseGroupe->GetNumeroEtGenre(ressource, genre, AConsultation.NoeudParametres, u"Ressource");
  const bool estClasse = genre == HttpRessource_Classe && ressource != 0;
  const bool estGroupe = genre == HttpRessource_Groupe && ressource != 0;
  TXiRelationCoursRessource* liens = FBaseXiVlm->XiRelationCoursRessource();

  if (AConsultation.Onglet == Onglet_CahierDeTextesClasse) {
    const IXMLNode liste = ProduitCdt().CreerNoeud(AConsultation.Noeud, u"ListeTravauxAFaire", -1, u"");
    TypeEnsembleCardinal groupesDeClasse;
    if (estClasse)
      FBaseXiVlm->RequetesGroupe()->GroupesDesElevesDeClasse(ressource, groupesDeClasse, JourCdt(ADateDebut),
                                                             FinDeJourCdt(ADateFin));
    const TypeListeCardinal travaux =
        FBaseXiVlm->XiTravailAFaire()->NumerosTravauxEntreDates(JourCdt(ADateDebut), FinDeJourCdt(ADateFin));
    for (int32_t i = 0; i < travaux.Count(); ++i) {
      const uint32_t travail = travaux.Element(i);
      uint32_t cahier = 0;
      const TypeCahierDeTexte* entree = nullptr;
      const TypeCours* cours = nullptr;
      if (!CahierEtCoursDElementCdt(FBaseXiVlm, travail, tGECDT_TravailAFaire, cahier, entree, cours)) continue;
      bool retenu = false;
      if (estClasse)
        retenu = liens->PremiereClasseDeCours(entree->NumeroCours) == ressource ||
                 groupesDeClasse.Contient(liens->PremierGroupeDeCours(entree->NumeroCours));
      else if (estGroupe)
        retenu = liens->PremierGroupeDeCours(entree->NumeroCours) == ressource;
      if (retenu) AjouterTravailAFaire(AConsultation, liste, true, false, travail);
    }
  }

  bool affiche = false;
  bool toutConsulter = false;
  bool avecTravaux = false;
  if (AConsultation.GenreEspace == Espace_Professeur) {
    affiche = true;
    toutConsulter = FBaseXiVlm->RequetesAutorisation()->ProfesseurToutConsulterCahierDeTexte(AConsultation.NumeroMembre);
    avecTravaux = AConsultation.Onglet == Onglet_CahierDeTexte;
  } else if (AConsultation.GenreEspace == Espace_Academie) {
    affiche = FBaseXiVlm->XiProfesseur()->EstConsultationCDTAutorisee(AConsultation.NumeroMembre);
    avecTravaux = true;
  }

  const IXMLNode liste = ProduitCdt().CreerNoeud(AConsultation.Noeud, u"ListeCahierDeTextes", -1, u"");
  if (!affiche || (!estClasse && !estGroupe)) return;
  TRequetesPlaces* places = FBaseXiVlm->RequetesPlaces();
  const uint32_t premierePlace = places->PlaceDeDate(JourCdt(ADateDebut));
  const uint32_t dernierePlace = places->PlaceDeDate(JourCdt(ADateFin) + 1) - 1;
  const MappingCardinalDomaine coursEtSemaines =
      estClasse ? TCours::GetListeArticleDomaineDeClasseEtSesGroupesSurLaPeriode(ressource, premierePlace,
                                                                                 dernierePlace, true)
                : TCours::GetListeArticleDomaineDeGroupeSurLaPeriode(ressource, premierePlace, dernierePlace, true);
  TRequetesCoursDeRessource* requetes = FBaseXiVlm->RequetesCoursDeRessource();
  for (const uint32_t cours : coursEtSemaines.Clefs(false, false)) {
    if (!toutConsulter &&
        !requetes->RessourceDansCours(TypeGenreRessource::Professeur, AConsultation.NumeroMembre, cours, ASemaines,
                                      false, TypeListeCardinal()))
      continue;
    AjouterEntreesDeCours(AConsultation, liste, false, avecTravaux, true, 0, ASemaines, cours);
  }
}

void TUtilitaireHttpCahierDeTextes::AjouterListesEleve(const TypeParametresHttpConsultation& AConsultation,
                                                       const TypeDomaine& ASemaines, TDateTime ADateFin,
                                                       TDateTime ADateDebut) const {
  const uint32_t eleve = AConsultation.NumeroMembre;
  TParametresAnnee* annee = FBaseXiVlm->ParametresAnnee();
  TypeEnsembleCardinal coursDeLEleve;
  FBaseXiVlm->RequetesCoursDEleve()->CoursDEleve(eleve, cStatutsCoursCdt, annee->GetPremiereDate(),
                                                 annee->GetDerniereDate(), TypeEnsembleParentesCours(), 0,
                                                 coursDeLEleve);

  const IXMLNode travauxNoeud = ProduitCdt().CreerNoeud(AConsultation.Noeud, u"ListeTravauxAFaire", -1, u"");
  TRequetesCahierDeTexte* requetesCdt = FBaseXiVlm->RequetesCahierDeTexte();
  const TypeListeCardinal travaux =
      FBaseXiVlm->XiTravailAFaire()->NumerosTravauxEntreDates(JourCdt(ADateDebut), FinDeJourCdt(ADateFin));
  for (int32_t i = 0; i < travaux.Count(); ++i) {
    const uint32_t travail = travaux.Element(i);
    const uint32_t cahier =
        FBaseXiVlm->XiRelationCahierDeTexteElement()->NumeroCahierDeTexteDElement(travail, tGECDT_TravailAFaire);
    if (!requetesCdt->EstCahierDeTexteAccessible(cahier) || !TravailAFaireConcerneEleve(travail, eleve)) continue;
    AjouterTravailAFaire(AConsultation, travauxNoeud, true, false, travail);
  }

  const IXMLNode cahiers = ProduitCdt().CreerNoeud(AConsultation.Noeud, u"ListeCahierDeTextes", -1, u"");
  for (int32_t i = 0; i < coursDeLEleve.Count(); ++i)
    AjouterEntreesDeCours(AConsultation, cahiers, false, false, true, eleve, ASemaines, coursDeLEleve.Element(i));

  const IXMLNode traduction = ProduitCdt().CreerNoeud(AConsultation.Noeud, u"Traduction", -1, u"");
  ProduitCdt().CreerString(traduction, u"PourLe", LoadResString(VlmHttpCahierDeTextesPourLe));
  ProduitCdt().CreerString(traduction, u"AConsulter", LoadResString(VlmHttpCahierDeTextesAConsulter));
}

void TUtilitaireHttpCahierDeTextes::AjouterCahierDeTextesDeCours(const TypeParametresHttpConsultation& AConsultation,
                                                                 uint32_t ACours, const TypeDomaine& ASemaines) const {
  bool affiche = false;
  switch (AConsultation.GenreEspace) {
    case Espace_Professeur:
      if (AConsultation.Onglet == Onglet_EmploiDuTemps || AConsultation.Onglet == Onglet_Affectation_Progression)
        affiche = true;
      else if (AConsultation.Onglet == Onglet_EmploiDuTempsClasse)
        affiche = PeutConsulterCahierDeTextesDeCours(AConsultation.NumeroUtilisateur, ACours);
      break;
    case Espace_Academie:
      affiche = FBaseXiVlm->XiProfesseur()->EstConsultationCDTAutorisee(AConsultation.NumeroMembre);
      break;
    case Espace_Etablissement: break;
    default: affiche = FBaseXiVlm->XiPublicationSurInternet()->PublierCahierDeTextes(); break;
  }
  if (affiche) AjouterEntreesDeCours(AConsultation, AConsultation.Noeud, false, true, true, 0, ASemaines, ACours);
}

// ---- Entries

void TUtilitaireHttpCahierDeTextes::AjouterEntreesDeCours(const TypeParametresHttpConsultation& AConsultation,
                                                          const IXMLNode& APere, bool AAvecEleves, bool AAvecTravaux,
                                                          bool AAffiche, uint32_t AEleve, const TypeDomaine& ASemaines,
                                                          uint32_t ACours) const {
  if (!AAffiche) return;
  const uint32_t premiere = ASemaines.PremiereSemaine();
  const uint32_t derniere = ASemaines.DerniereSemaine();
  if (premiere == 0) return;
  TXiCahierDeTexte* cahiers = FBaseXiVlm->XiCahierDeTexte();
  TXiRelationCahierDeTexteElement* elements = FBaseXiVlm->XiRelationCahierDeTexteElement();
  TRequetesCahierDeTexte* requetesCdt = FBaseXiVlm->RequetesCahierDeTexte();
  TXiVisaCahierDeTexte* visas = FBaseXiVlm->XiVisaCahierDeTexte();
  const bool espaceProfesseur = AConsultation.GenreEspace == Espace_Professeur;
  for (uint32_t semaine = premiere; semaine <= derniere; ++semaine) {
    const TypeDomaine uneSemaine = THttpDivers::DomaineDUneSemaine(semaine);
    const uint32_t cahier = cahiers->NumeroCahierDeTexte(ACours, uneSemaine);
    const TypeCahierDeTexte* entree = RecordSiExiste(*cahiers, cahier);
    const TypeCours* cours = RecordSiExiste(*FBaseXiVlm->XiCours(), ACours);
    if (entree == nullptr || cours == nullptr) continue;
    const TDateTime date = VlmUtilitaireHttpCahierDeTextes::DateHeureDeCoursDansSemaine(FBaseXiVlm, ACours, semaine);
    bool verrouille = false;
    if (espaceProfesseur) {
      verrouille = FBaseXiVlm->ParametresConfiguration()->GetVerrouillerCDTVises() && visas->EstVise(cahier);
    } else if (AConsultation.GenreEspace == Espace_Academie) {
      if (!requetesCdt->EstCahierDeTexteAccessible(cahier)) continue;
    } else {
      if (!requetesCdt->EstCahierDeTexteAccessible(cahier)) continue;
      if (AEleve != 0 &&
          !FBaseXiVlm->RequetesCoursDEleve()->EleveDansCoursALaDate(AEleve, ACours, JourCdt(date)))
        continue;
    }
    const uint32_t matiere = cours->NumeroMatiere;
    const IXMLNode noeud = FXmlDonnee->FCahierDeTexte->CreerNoeud(APere, u"CahierDeTextes", cahier, -1, u"", false, true);
    ProduitCdt().CreerBoolean(noeud, u"Verrouille", verrouille);
    const TypeListeCardinal visasDeLEntree = visas->NumerosVisasDeCahierDeTexte(cahier);
    if (visasDeLEntree.Count() > 0)
      ProduitCdt().CreerDateTime(noeud, u"DateVisa", visas->GetDateVisa(visasDeLEntree.Element(0)), true);
    const TypeEnsembleCardinal groupes =
        FBaseXiVlm->XiRelationCoursRessource()->NumerosRessourcesDeCoursDansDomaine(ACours, TypeGenreRessource::Groupe,
                                                                                   uneSemaine);
    for (int32_t i = 0; i < groupes.Count(); ++i)
      FXmlDonnee->FGroupe->CreerNoeud(noeud, u"Groupe", groupes.Element(i), -1, u"", false, true);
    const IXMLNode contenus = ProduitCdt().CreerNoeud(noeud, u"Contenus", -1, u"");
    for (const uint32_t contenu : elements->NumerosElementsDeCahierDeTexte(cahier, tGECDT_ContenuDeCours))
      AjouterContenuDeCours(AConsultation, contenus, contenu);
    FXmlDonnee->FMatiere->CreerNoeud(noeud, u"Matiere", matiere, -1, u"", false, true);
    const TColor fond = CouleurMatiere(matiere);
    ProduitCdt().CreerColor(noeud, u"CouleurFond", fond);
    ProduitCdt().CreerColor(noeud, u"CouleurTexte", VlmUtilitaireHttpBulletinEtReleve::CouleurTexteContrastee(fond));
    ProduitCdt().CreerDateTime(noeud, u"Date", date, true);
    if (espaceProfesseur) ProduitCdt().CreerBoolean(noeud, u"Publie", entree->Publie);
    if (AAvecTravaux)
      for (const uint32_t travail : elements->NumerosElementsDeCahierDeTexte(cahier, tGECDT_TravailAFaire))
        AjouterTravailAFaire(AConsultation, noeud, true, AAvecEleves, travail);
  }
}

void TUtilitaireHttpCahierDeTextes::AjouterTravailAFaire(const TypeParametresHttpConsultation& AConsultation,
                                                         const IXMLNode& APere, bool AAvecDetails, bool AAvecEleves,
                                                         uint32_t ATravailAFaire) const {
  const TypeTravailAFaire* travail = RecordSiExiste(*FBaseXiVlm->XiTravailAFaire(), ATravailAFaire);
  if (travail == nullptr) return;
  uint32_t cahier = 0;
  const TypeCahierDeTexte* entree = nullptr;
  const TypeCours* cours = nullptr;
  if (AAvecDetails && !CahierEtCoursDElementCdt(FBaseXiVlm, ATravailAFaire, tGECDT_TravailAFaire, cahier, entree, cours))
    return;
  const IXMLNode noeud = FXmlDonnee->FTravailAFaire->CreerNoeud(APere, u"TravailAFaire", ATravailAFaire,
                                                                int32_t(travail->GenreTAF), u"", false, true);
  ProduitCdt().CreerHtml(noeud, u"Descriptif", travail->Libelle);
  if (AAvecDetails) FXmlDonnee->FMatiere->CreerNoeud(noeud, u"Matiere", cours->NumeroMatiere, -1, u"", false, true);
  ProduitCdt().CreerCardinal(noeud, u"Ordre", uint32_t(std::trunc(travail->Date)));
  ProduitCdt().CreerDateTime(noeud, u"PourLe", travail->Date, true);
  TXiRelationTravailAFaireEleve* relations = FBaseXiVlm->XiRelationTravailAFaireEleve();
  ProduitCdt().CreerBoolean(noeud, u"PourTousLesEleves", relations->EstPourTousLesEleves(ATravailAFaire));
  if (AAvecDetails) {
    ProduitCdt().CreerDateTime(noeud, u"DonneLe", FBaseXiVlm->RequetesCahierDeTexte()->DateCahierDeTexte(cahier), true);
    const TColor fond = CouleurMatiere(cours->NumeroMatiere);
    ProduitCdt().CreerColor(noeud, u"CouleurFond", fond);
    ProduitCdt().CreerColor(noeud, u"CouleurTexte", VlmUtilitaireHttpBulletinEtReleve::CouleurTexteContrastee(fond));
  }
  if (AAvecEleves) {
    TCardinalDynArray eleves;
    relations->NumerosElevesDeTravailAFaire(ATravailAFaire, eleves);
    for (const uint32_t eleve : eleves) FXmlDonnee->FEleve->CreerNoeud(noeud, u"Eleve", eleve, -1, u"", false, true);
  }
  for (const uint32_t document : FBaseXiVlm->XiRelationDocumentJointTAF()->NumerosDocumentsDeTravail(ATravailAFaire))
    AjouterPieceJointe(AConsultation, noeud, document);
}

void TUtilitaireHttpCahierDeTextes::AjouterContenuDeCours(const TypeParametresHttpConsultation& AConsultation,
                                                          const IXMLNode& APere, uint32_t AContenu) const {
  const IXMLNode noeud = FXmlDonnee->FContenuDeCours->CreerNoeud(APere, u"ContenuDeCours", AContenu, -1, u"", false, true);
  const TypeContenuDeCours* contenu = RecordSiExiste(*FBaseXiVlm->XiContenuDeCours(), AContenu);
  if (contenu == nullptr) return;
  ProduitCdt().CreerHtml(noeud, u"Descriptif", contenu->Libelle);
  FXmlDonnee->FCategorieCahierDeTexte->CreerNoeud(noeud, u"Categorie", contenu->NumeroCategorie, -1, u"", false, true);
  for (const uint32_t document : FBaseXiVlm->XiRelationDocumentJointTAF()->NumerosDocumentsDeContenu(AContenu))
    AjouterPieceJointe(AConsultation, noeud, document);
}

void TUtilitaireHttpCahierDeTextes::AjouterPieceJointe(const TypeParametresHttpConsultation& AConsultation,
                                                       const IXMLNode& APere, uint32_t ADocument) const {
  const TypeDocumentJoint* document = RecordSiExiste(*FBaseXiVlm->XiDocumentJoint(), ADocument);
  if (document == nullptr) return;
  const IXMLNode noeud = FXmlDonnee->FDocumentJoint->CreerNoeud(
      APere, u"PieceJointe", ADocument, int32_t(document->LienExterne.NatureDocument), u"", false, true);
  if (!TXiDocumentJoint::EstFichier(*document)) return;
  TContexteLienCdt contexte{&AConsultation, {}};
  FUtilitaireDivers->AppelerAvecUrlFichierExterne(nullptr, document->LienExterne.NumeroFichierExterne, nullptr,
                                                  RecevoirUrlCdt, &contexte);
  ProduitCdt().CreerString(noeud, u"Url", contexte.Url);
}

// ---- Homework of a course's day

bool TUtilitaireHttpCahierDeTextes::ExisteTravailAFairePourCours(const TypeParametresHttpConsultation& AConsultation,
                                                                 uint32_t ACours, uint32_t ASemaine) const {
  return AjouterTravauxAFaireDeCours(AConsultation, ACours, false, ASemaine);
}

bool TUtilitaireHttpCahierDeTextes::AjouterTravauxAFaireDeCours(const TypeParametresHttpConsultation& AConsultation,
                                                                uint32_t ACours, bool AAvecListe,
                                                                uint32_t ASemaine) const {
  const TDateTime dateCours = VlmUtilitaireHttpCahierDeTextes::DateHeureDeCoursDansSemaine(FBaseXiVlm, ACours, ASemaine);
  if (dateCours <= 0) return false;
  const TypeListeCardinal travaux =
      VlmUtilitaireHttpCahierDeTextes::TravauxDuJourDeCours(FBaseXiVlm, ACours, JourCdt(dateCours));
  if (!AAvecListe) return travaux.Count() > 0;
  const IXMLNode liste = ProduitCdt().CreerNoeud(AConsultation.Noeud, u"ListeTravauxAFaire", -1, u"");
  for (int32_t i = 0; i < travaux.Count(); ++i) AjouterTravailAFaire(AConsultation, liste, true, false, travaux.Element(i));
  return false;
}

// ---- Questions

TColor TUtilitaireHttpCahierDeTextes::CouleurMatiere(uint32_t AMatiere) const {
  const TypeMatiere* matiere = RecordSiExiste(*FBaseXiVlm->XiMatiere(), AMatiere);
  if (matiere == nullptr) return cCouleurMatiereCahierDeTextes;
  const TypeMetaMatiere* meta = RecordSiExiste(*FBaseXiVlm->XiMetaMatiere(), matiere->NumeroMetaMatiere);
  if (meta == nullptr || meta->CouleurMeta <= 0) return cCouleurMatiereCahierDeTextes;
  return meta->CouleurMeta;
}

bool TUtilitaireHttpCahierDeTextes::TravailAFaireConcerneEleve(uint32_t ATravailAFaire, uint32_t AEleve) const {
  const TypeTravailAFaire* travail = RecordSiExiste(*FBaseXiVlm->XiTravailAFaire(), ATravailAFaire);
  if (travail == nullptr) return false;
  uint32_t cahier = 0;
  const TypeCahierDeTexte* entree = nullptr;
  const TypeCours* cours = nullptr;
  if (!CahierEtCoursDElementCdt(FBaseXiVlm, ATravailAFaire, tGECDT_TravailAFaire, cahier, entree, cours)) return false;
  if (!FBaseXiVlm->RequetesCoursDEleve()->EleveDansCoursALaDate(AEleve, entree->NumeroCours, JourCdt(travail->Date)))
    return false;
  TXiRelationTravailAFaireEleve* relations = FBaseXiVlm->XiRelationTravailAFaireEleve();
  return relations->EstPourTousLesEleves(ATravailAFaire) || relations->NumeroRelation(ATravailAFaire, AEleve) != 0;
}

bool TUtilitaireHttpCahierDeTextes::PeutConsulterCahierDeTextesDeCours(uint32_t AProfesseur, uint32_t ACours) const {
  if (FBaseXiVlm->RequetesAutorisation()->ProfesseurToutConsulterCahierDeTexte(AProfesseur)) return true;
  return AProfesseur != 0 &&
         FBaseXiVlm->XiRelationCoursRessource()->NumerosProfesseursDeCours(ACours).Contient(AProfesseur);
}
