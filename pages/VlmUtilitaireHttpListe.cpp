#include "pages/VlmUtilitaireHttpListe.h"

#include <set>

#include "base/BaseXiVlm.h"
#include "datacore/IndexXi.h"
#include "domain/VlmProfesseur.h"
#include "domain/VlmRelationEleveResponsable.h"
#include "domain/VlmResponsable.h"
#include "domain/VlmStage.h"
#include "pages/RessourcesPages.h"
#include "platform/Conversions.h"
#include "queries/Requetes_Autorisation.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_ServiceNotation.h"
#include "queries/Requetes_Stage.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_FonctionPersonnel.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_RelationPersonnelRessource.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/structure/TableTrv_AnneePrecedente.h"
#include "tables/timetable/TableTrv_Cours.h"
#include "tables/internships/TableTrv_FonctionEntreprise.h"
#include "tables/timetable/TableTrv_RelationCoursRessource.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/internships/TableTrv_SessionDeStage.h"
#include "tables/structure/TableTrv_SousMatiere.h"
#include "tables/internships/TableTrv_Stage.h"
#include "web/RequeteHttpConsultation.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TUtilitaireHttpListe, TConteneurHttp, nullptr)

namespace {

const TXmlUtilitaireProduit& ProduitListe() { return XmlLecture::Lecteur(); }

// The class or group of "Ressource": its number, and whether it is a group.
struct TClasseOuGroupe {
  uint32_t Numero = 0;
  bool EstGroupe = false;
};

TClasseOuGroupe ClasseOuGroupeDe(TXmlDonnee* AXmlDonnee, const IXMLNode& AParametres) {
  TClasseOuGroupe resultat;
  TypeHttpRessource genre = HttpRessource_Aucune;
  AXmlDonnee->FClasseGroupe->GetNumeroEtGenre(resultat.Numero, genre, AParametres, u"Ressource");
  resultat.EstGroupe = genre == HttpRessource_Groupe;
  return resultat;
}

// The pupils of the class or group on ADate.
TypeEnsembleCardinal ElevesALaDate(TBaseXiVlm* ABaseXiVlm, const TClasseOuGroupe& ARessource, TDateTime ADate) {
  TypeEnsembleCardinal eleves;
  if (ARessource.Numero == 0) return eleves;
  TRequetesEleve* requetes = ABaseXiVlm->RequetesEleve();
  if (ARessource.EstGroupe)
    requetes->ElevesDeGroupe(ARessource.Numero, 0, ADate, ADate, eleves);
  else
    requetes->ElevesDeClasse(ARessource.Numero, eleves, ADate, ADate);
  return eleves;
}

// The dates of an official period of the year, by its number in the
// request: 1 to 3 the trimesters, 4 and 5 the semesters, else the year.
void DatesDePeriodeOfficielle(TParametresAnnee* AAnnee, uint32_t APeriode, TDateTime& ADebut, TDateTime& AFin) {
  ADebut = AAnnee->GetPremiereDate();
  AFin = AAnnee->GetDerniereDate();
  auto fin = [&](TypePeriodeNotationOfficielle AOfficielle) {
    return AAnnee->GetDateFinPeriodeNotationOfficielle(AOfficielle);
  };
  switch (APeriode) {
    case 1: AFin = fin(TypePeriodeNotationOfficielle::PremierTrimestre); break;
    case 2:
      ADebut = fin(TypePeriodeNotationOfficielle::PremierTrimestre) + 1;
      AFin = fin(TypePeriodeNotationOfficielle::SecondTrimestre);
      break;
    case 3: ADebut = fin(TypePeriodeNotationOfficielle::SecondTrimestre) + 1; break;
    case 4: AFin = fin(TypePeriodeNotationOfficielle::PremierSemestre); break;
    case 5: ADebut = fin(TypePeriodeNotationOfficielle::PremierSemestre) + 1; break;
    default: break;
  }
}

// The pillar is one of the pupil's pillars, and the user may enter it.
bool EleveAPilier(TBaseXiVlm* ABaseXiVlm, uint32_t AEleve, uint32_t AUtilisateur, uint32_t APilier,
                  TypeHttpRessource AGenreUtilisateur) {
  TypeRelationElevePilierDeCompetence cle{};
  cle.NumeroEleve = AEleve;
  cle.NumeroPilierDeCompetence = APilier;
  TDynArray<uint32_t> relations;
  ABaseXiVlm->XiRelationElevePilierDeCompetence()->FIndexElevePilierPalierService->GetNumerosEgaux(cle, 2, relations);
  if (relations.Length() == 0) return false;
  TRequetesAutorisation* autorisations = ABaseXiVlm->RequetesAutorisation();
  if (AGenreUtilisateur == HttpRessource_Personnel) return autorisations->PersonnelAccedePilier(AUtilisateur, APilier);
  return autorisations->ProfesseurPeutSaisirPilier(AUtilisateur, APilier);
}

}  // namespace

namespace VlmUtilitaireHttpListe {

uint32_t MatiereDeService(TBaseXiVlm* ABaseXiVlm, const TypeService& AService) {
  if (TableTrv_Service::EstServiceMatiere(AService)) return AService.NumeroMatiere;
  TypeSousMatiere sousMatiere;
  if (!ABaseXiVlm->XiSousMatiere()->TryLireArticle(AService.NumeroMatiere, sousMatiere)) return 0;
  return sousMatiere.NumeroMatiereMere;
}

void AjouterNoeudEmailProfesseur(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee, const IXMLNode& APere,
                                 uint32_t AMatiere, uint32_t AProfesseur, uint32_t AClasse, bool AFormeParent,
                                 uint32_t AMembre) {
  TXiProfesseur* professeurs = ABaseXiVlm->XiProfesseur();
  TypeProfesseur professeur;
  if (AProfesseur == 0 || !professeurs->TryLireArticle(AProfesseur, professeur)) return;
  TypeCoordonnees coordonnees;
  professeurs->GetCoordonnees(AProfesseur, coordonnees);
  if (!coordonnees.EmailAutorise) return;
  if (AFormeParent ? !professeur.DestinataireInfosParent
                   : (!professeur.DestinataireInfosGenerales || AProfesseur == AMembre))
    return;
  IXMLNode noeud = AXmlDonnee->FProfesseur->GetNoeudParNumero(APere, u"Ressource", AProfesseur);
  if (!noeud) {
    noeud = AXmlDonnee->FProfesseur->CreerNoeud(APere, u"Ressource", AProfesseur, -1, u"", false, true);
    ProduitListe().CreerString(noeud, u"EMail", TProfesseur::StrEmail(AProfesseur));
    if (AClasse != 0 && ABaseXiVlm->XiClasse()->EstProfesseurPrincipal(AClasse, AProfesseur, 0))
      ProduitListe().CreerBoolean(noeud, u"EstPrincipal", true);
  }
  if (AMatiere != 0 && !AXmlDonnee->FMatiere->GetNoeudParNumero(noeud, u"Ressource", AMatiere))
    AXmlDonnee->FMatiere->CreerNoeud(noeud, u"Ressource", AMatiere, -1, u"", false, true);
}

void AjouterEmailsProfesseursDeCours(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee, const IXMLNode& APere,
                                     const TypeEnsembleCardinal& ACours, uint32_t AClasse, bool AFormeParent,
                                     uint32_t AMembre) {
  TXiCours* tableCours = ABaseXiVlm->XiCours();
  TXiRelationCoursRessource* liens = ABaseXiVlm->XiRelationCoursRessource();
  for (int32_t i = 0; i < ACours.Count(); ++i) {
    TypeCours cours;
    if (!tableCours->TryLireArticle(ACours.Element(i), cours)) continue;
    const TypeEnsembleCardinal professeurs = liens->NumerosProfesseursDeCours(ACours.Element(i));
    for (int32_t p = 0; p < professeurs.Count(); ++p)
      AjouterNoeudEmailProfesseur(ABaseXiVlm, AXmlDonnee, APere, cours.NumeroMatiere, professeurs.Element(p), AClasse,
                                  AFormeParent, AMembre);
  }
}

void AjouterListeStages(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee, const IXMLNode& ANoeud,
                        const TypeListeCardinal& AStages) {
  const IXMLNode liste = ProduitListe().CreerNoeud(ANoeud, u"Stages", -1, u"");
  TXiStage* stages = ABaseXiVlm->XiStage();
  TXiSessionDeStage* sessions = ABaseXiVlm->XiSessionDeStage();
  std::set<Chaine> donnes;
  for (int32_t i = 0; i < AStages.Count(); ++i) {
    TypeStage stage;
    if (!stages->TryLireArticle(AStages.Element(i), stage)) continue;
    TypeSessionDeStage session;
    const Chaine base = sessions->TryLireArticle(stage.NumeroSessionDeStage, session) ? session.Libelle : Chaine();
    // Two internships of one session stay apart by a number.
    Chaine libelle = base;
    for (uint32_t rang = 2; donnes.count(libelle) != 0; ++rang) libelle = base + u" (" + UIntToStr(rang) + u")";
    donnes.insert(libelle);
    const IXMLNode noeud =
        AXmlDonnee->FStage->CreerNoeud(liste, u"Stage", AStages.Element(i), -1, libelle, false, true);
    ProduitListe().CreerString(noeud, u"Periode", TChaineStage::StrPeriode(AStages.Element(i), false, true));
  }
}

}  // namespace VlmUtilitaireHttpListe

TUtilitaireHttpListe::TUtilitaireHttpListe(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee,
                                           TUtilitaireDivers* AUtilitaireDivers)
    : TConteneurHttp(ABaseXiVlm, AXmlDonnee), FUtilitaireDivers(AUtilitaireDivers) {}

void TUtilitaireHttpListe::NumerosGroupesVisibles(TypeListeCardinal& AGroupes) const {
  TXiGroupe* groupes = FBaseXiVlm->XiGroupe();
  TDynArray<uint32_t> numeros;
  groupes->FIndexVisibleExtraitNomVIRAMEL->GetNumeros(numeros);
  for (const uint32_t numero : numeros) {
    TypeGroupe groupe;
    if (groupes->TryLireArticle(numero, groupe) && groupe.Visible && !groupe.NomVIRAMEL.empty())
      AGroupes.Ajouter(numero);
  }
}

void TUtilitaireHttpListe::AjouterListeEleves(const IXMLNode& ANoeudReponse, const IXMLNode& ANoeudParametres,
                                              TypeGenreEspace AGenreEspace) const {
  uint32_t utilisateur = 0;
  TypeHttpRessource genreUtilisateur = HttpRessource_Aucune;
  FXmlDonnee->FUtilisateur->GetNumeroEtGenre(utilisateur, genreUtilisateur, AGenreEspace, ANoeudParametres,
                                             u"Professeur");
  const uint32_t pilier =
      XmlLecture::Article(*FXmlDonnee->FPilierDeCompetence, ANoeudParametres, u"Pilier").value_or(0);
  const uint32_t periode = XmlLecture::Genre(ANoeudParametres, u"Periode").value_or(0);
  const uint32_t service = XmlLecture::Article(*FXmlDonnee->FService, ANoeudParametres, u"Service").value_or(0);
  const uint32_t onglet = XmlLecture::Genre(ANoeudParametres, u"Onglet").value_or(0);
  const TClasseOuGroupe ressource = ClasseOuGroupeDe(FXmlDonnee, ANoeudParametres);

  TDateTime debut = 0;
  TDateTime fin = 0;
  DatesDePeriodeOfficielle(FBaseXiVlm->ParametresAnnee(), periode, debut, fin);
  TRequetesEleve* requetes = FBaseXiVlm->RequetesEleve();
  TypeEnsembleCardinal candidats;
  if (ressource.Numero != 0) {
    if (ressource.EstGroupe) {
      requetes->ElevesDeGroupe(ressource.Numero, 0, debut, fin, candidats);
    } else {
      // A pupil who changed class is listed in the class he left last.
      TypeEnsembleCardinal eleves;
      requetes->ElevesDeClasse(ressource.Numero, eleves, debut, fin);
      for (int32_t i = 0; i < eleves.Count(); ++i)
        if (requetes->DerniereClasseDEleve(eleves.Element(i), debut, fin) == ressource.Numero)
          candidats.Ajouter(eleves.Element(i));
    }
  }

  const bool competences = onglet == Onglet_Competences_Releve;
  const bool pilierLVE = competences && FBaseXiVlm->XiPilierDeCompetence()->EstPilierLVE(pilier);
  TypeEnsembleCardinal elevesDuService;
  if (pilierLVE) FBaseXiVlm->RequetesServiceNotation()->ElevesDuService(service, elevesDuService, debut, fin);
  const bool stagesLimites = onglet == Onglet_Saisie_AppreciationDeFinDeStage && AGenreEspace == Espace_Professeur &&
                             !FBaseXiVlm->RequetesAutorisation()->ProfesseurConsulterTousStages(utilisateur);
  TypeListeCardinal gardes;
  for (int32_t i = 0; i < candidats.Count(); ++i) {
    const uint32_t eleve = candidats.Element(i);
    if (competences && !EleveAPilier(FBaseXiVlm, eleve, utilisateur, pilier, genreUtilisateur)) continue;
    if (pilierLVE && !elevesDuService.Contient(eleve)) continue;
    if (stagesLimites) {
      const uint32_t classe = requetes->DerniereClasseDEleve(eleve, debut, fin);
      if (!TProfesseur::LeProfesseurFaitPartieDeLEquipePedagogiqueDeClasse(utilisateur, classe, true) &&
          !FBaseXiVlm->RequetesStage()->EstProfesseurDeStageDEleve(eleve, utilisateur))
        continue;
    }
    gardes.Ajouter(eleve);
  }

  const IXMLNode liste = ProduitListe().CreerNoeud(ANoeudReponse, u"Liste", -1, u"");
  if (competences && gardes.Count() > 1) {
    const IXMLNode tous = FXmlDonnee->FEleve->CreerNoeud(
        liste, u"Eleve", 0, -1, u"< " + LoadResString(VlmHttpSelectionEleves) + u" >", false, true);
    ProduitListe().CreerBoolean(tous, u"MultiSelection", true);
  }
  const TDateTime aujourdhui = Date();
  for (int32_t i = 0; i < gardes.Count(); ++i) {
    const uint32_t eleve = gardes.Element(i);
    const IXMLNode noeud =
        FXmlDonnee->FEleve->CreerNoeud(liste, u"Eleve", eleve, HttpRessource_Eleve, u"", false, true);
    TypeEleve ligne;
    if (FBaseXiVlm->XiEleve()->TryLireArticle(eleve, ligne) && ligne.DateSortieEtablissement > 0 &&
        ligne.DateSortieEtablissement < aujourdhui)
      ProduitListe().SetActif(noeud, u"", false);
    FXmlDonnee->FClasse->CreerNoeud(noeud, u"Classe", requetes->DerniereClasseDEleveSurAnnee(eleve), -1, u"", false,
                                    true);
  }
}

void TUtilitaireHttpListe::AjouterEmailsResponsablesDEleve(const IXMLNode& APere, uint32_t AEleve,
                                                           TypeGenreEspace AGenreEspace) const {
  if (AGenreEspace != Espace_Professeur && AGenreEspace != Espace_Etablissement) return;
  TXiRelationEleveResponsable* relations = FBaseXiVlm->XiRelationEleveResponsable();
  TXiResponsable* responsables = FBaseXiVlm->XiResponsable();
  const TypeListeCardinal liste = TListeRelationEleveResponsable::GetListeResponsablesDEleve(AEleve);
  IXMLNode noeudEleve;
  for (int32_t i = 0; i < liste.Count(); ++i) {
    const uint32_t numero = liste.Element(i);
    TypeResponsable responsable;
    if (!responsables->TryLireArticle(numero, responsable)) continue;
    bool liste = false;
    if (AGenreEspace == Espace_Professeur) {
      TypeRelationEleveResponsable relation;
      const uint32_t numeroRelation = relations->NumeroRelation(AEleve, numero);
      liste = numeroRelation != 0 && relations->TryLireArticle(numeroRelation, relation) &&
              relation.DestinataireInfosProfesseur;
    } else {
      liste = responsable.DestinataireInfosGenerales;
    }
    if (!liste) continue;
    if (!noeudEleve) noeudEleve = FXmlDonnee->FEleve->CreerNoeud(APere, u"Ressource", AEleve, -1, u"", false, true);
    FXmlDonnee->FResponsable->CreerNoeud(noeudEleve, u"Ressource", numero, -1, u"", false, true);
    ProduitListe().CreerString(noeudEleve, u"EMail", TChaineResponsable::StrEmail(numero));
  }
}

void TUtilitaireHttpListe::AjouterListeEmailsResponsables(const TypeParametresHttpConsultation& AParametres) const {
  const IXMLNode liste = ProduitListe().CreerNoeud(AParametres.Noeud, u"ListeRessources", -1, u"");
  const TypeEnsembleCardinal eleves =
      ElevesALaDate(FBaseXiVlm, ClasseOuGroupeDe(FXmlDonnee, AParametres.NoeudParametres),
                    FBaseXiVlm->ParametresAnnee()->BornerDate(0));
  for (int32_t i = 0; i < eleves.Count(); ++i)
    AjouterEmailsResponsablesDEleve(liste, eleves.Element(i), AParametres.GenreEspace);
}

void TUtilitaireHttpListe::AjouterEmailEleve(const IXMLNode& APere, uint32_t AEleve) const {
  const IXMLNode noeud = FXmlDonnee->FEleve->CreerNoeud(APere, u"Ressource", AEleve, -1, u"", false, true);
  TypeCoordonnees coordonnees;
  FBaseXiVlm->XiEleve()->GetCoordonnees(AEleve, coordonnees);
  ProduitListe().CreerString(noeud, u"EMail", coordonnees.Email);
}

void TUtilitaireHttpListe::AjouterListeEmailsEleves(const TypeParametresHttpConsultation& AParametres) const {
  const IXMLNode liste = ProduitListe().CreerNoeud(AParametres.Noeud, u"ListeRessources", -1, u"");
  const TypeEnsembleCardinal eleves =
      ElevesALaDate(FBaseXiVlm, ClasseOuGroupeDe(FXmlDonnee, AParametres.NoeudParametres),
                    FBaseXiVlm->ParametresAnnee()->BornerDate(0));
  for (int32_t i = 0; i < eleves.Count(); ++i) AjouterEmailEleve(liste, eleves.Element(i));
}

void TUtilitaireHttpListe::AjouterEmailProfesseur(const TypeParametresHttpConsultation& AParametres,
                                                  const IXMLNode& APere, uint32_t AMatiere, uint32_t AProfesseur,
                                                  uint32_t AClasse) const {
  VlmUtilitaireHttpListe::AjouterNoeudEmailProfesseur(FBaseXiVlm, FXmlDonnee, APere, AMatiere, AProfesseur, AClasse,
                                                      false, AParametres.NumeroMembre);
}

void TUtilitaireHttpListe::AjouterListeEmailsProfesseurs(const TypeParametresHttpConsultation& AParametres) const {
  const IXMLNode liste = ProduitListe().CreerNoeud(AParametres.Noeud, u"ListeRessources", -1, u"");
  TXiService* services = FBaseXiVlm->XiService();
  TXiRelationCoursRessource* liens = FBaseXiVlm->XiRelationCoursRessource();
  auto ajouterServices = [&](const TypeListeCardinal& ANumeros, uint32_t AProfesseur, uint32_t AClasse) {
    for (int32_t i = 0; i < ANumeros.Count(); ++i) {
      TypeService service;
      if (!services->TryLireArticle(ANumeros.Element(i), service)) continue;
      AjouterEmailProfesseur(AParametres, liste, VlmUtilitaireHttpListe::MatiereDeService(FBaseXiVlm, service),
                             AProfesseur != 0 ? AProfesseur : service.NumeroProfesseur, AClasse);
    }
  };
  if (XmlLecture::Genre(AParametres.NoeudParametres, u"Ressource").value_or(0) == HttpRessource_Enseignant) {
    for (const uint32_t professeur : *FBaseXiVlm->XiProfesseur()) {
      ajouterServices(services->NumerosServicesDeProfesseur(professeur), professeur, 0);
      const TypeEnsembleCardinal cours = liens->NumerosCoursDeProfesseur(professeur);
      for (int32_t i = 0; i < cours.Count(); ++i) {
        TypeCours ligne;
        if (FBaseXiVlm->XiCours()->TryLireArticle(cours.Element(i), ligne))
          AjouterEmailProfesseur(AParametres, liste, ligne.NumeroMatiere, professeur, 0);
      }
    }
    return;
  }
  const TClasseOuGroupe ressource = ClasseOuGroupeDe(FXmlDonnee, AParametres.NoeudParametres);
  if (ressource.Numero == 0) return;
  const uint32_t classe = ressource.EstGroupe ? 0 : ressource.Numero;
  ajouterServices(ressource.EstGroupe ? services->NumerosServicesDeGroupe(ressource.Numero, true)
                                      : services->NumerosServicesDeClasse(ressource.Numero, true),
                  0, classe);
  VlmUtilitaireHttpListe::AjouterEmailsProfesseursDeCours(FBaseXiVlm, FXmlDonnee, liste,
                                                          ressource.EstGroupe
                                                              ? liens->NumerosCoursDeGroupe(ressource.Numero)
                                                              : liens->NumerosCoursDeClasse(ressource.Numero),
                                                          classe, false, AParametres.NumeroMembre);
}

void TUtilitaireHttpListe::AjouterListeEmailsPersonnels(const TypeParametresHttpConsultation& AParametres) const {
  if (AParametres.GenreEspace != Espace_Parent) return;
  const uint32_t eleve = AParametres.NumeroMembre;
  TypeEleve ligne;
  if (eleve == 0 || !FBaseXiVlm->XiEleve()->TryLireArticle(eleve, ligne)) return;
  const uint32_t classe = FBaseXiVlm->RequetesEleve()->DerniereClasseDEleveSurAnnee(eleve);
  TXiPersonnel* personnels = FBaseXiVlm->XiPersonnel();
  const TypeEnsembleCardinal membres =
      FBaseXiVlm->XiRelationPersonnelRessource()->GetPersonnelsDeRessource(classe, TypeGenreRessource::Classe);
  for (int32_t i = 0; i < membres.Count(); ++i) {
    const uint32_t numero = membres.Element(i);
    TypePersonnel personnel;
    if (classe == 0 || !personnels->TryLireArticle(numero, personnel)) continue;
    const IXMLNode noeud =
        FXmlDonnee->FPersonnel->CreerNoeud(AParametres.Noeud, u"Ressource", numero, -1, u"", false, true);
    const uint32_t genre = FBaseXiVlm->XiFonctionPersonnel()->GetGenreFonction(personnel.NumeroFonction);
    FXmlDonnee->FFonctionPersonnel->CreerNoeud(noeud, u"Fonction", personnel.NumeroFonction,
                                               static_cast<int32_t>(genre), u"", false, true);
    ProduitListe().CreerCardinal(noeud, u"Ordre", genre >= 1 && genre <= 5 ? genre : 6);
    if (personnels->EstEmailAutorise(numero) && personnels->EstDestinataireInfosParent(numero))
      ProduitListe().CreerString(noeud, u"EMail", personnels->GetEmail(numero));
  }
}

void TUtilitaireHttpListe::AjouterCivilites(const IXMLNode& APere) const {
  const IXMLNode noeud = ProduitListe().CreerNoeud(APere, u"Civilites", -1, u"");
  for (const uint32_t numero : *FBaseXiVlm->XiCivilite())
    FXmlDonnee->FCivilite->CreerNoeud(noeud, u"Civilite", numero, -1, u"", false, true);
}

void TUtilitaireHttpListe::AjouterFonctionsEntreprise(const IXMLNode& APere) const {
  const IXMLNode noeud = ProduitListe().CreerNoeud(APere, u"ListeFonctions", -1, u"");
  for (const uint32_t numero : *FBaseXiVlm->XiFonctionEntreprise())
    FXmlDonnee->FFonctionEntreprise->CreerNoeud(noeud, u"Fonction", numero, -1, u"", false, true);
}

void TUtilitaireHttpListe::AjouterStagesDuTuteur(const TypeParametresHttpConsultation& AParametres) const {
  const uint32_t eleve = XmlLecture::Article(*FXmlDonnee->FEleve, AParametres.NoeudParametres, u"Eleve").value_or(0);
  TCardinalDynArray numeros;
  if (eleve != 0)
    FBaseXiVlm->RequetesStage()->StagesDEleveDeMaitreDeStage(AParametres.NumeroUtilisateur, eleve, numeros);
  TypeListeCardinal stages;
  for (const uint32_t stage : numeros) stages.Ajouter(stage);
  VlmUtilitaireHttpListe::AjouterListeStages(FBaseXiVlm, FXmlDonnee, AParametres.Noeud, stages);
}

bool TUtilitaireHttpListe::AjouterAnneesPrecedentes(const IXMLNode& APere) const {
  TXiAnneePrecedente* annees = FBaseXiVlm->XiAnneePrecedente();
  IXMLNode liste;
  for (const uint32_t numero : *annees) {
    TypeAnneePrecedente annee;
    if (!annees->TryLireArticle(numero, annee)) continue;
    if (!liste) liste = ProduitListe().CreerNoeud(APere, u"ListeAnneesPrecedentes", -1, u"");
    const IXMLNode noeud = FXmlDonnee->FAnneePrecedente->CreerNoeud(liste, u"Annee", numero, -1, u"", false, true);
    ProduitListe().CreerDateTime(noeud, u"DateDebut", annee.PremiereDate, true);
    ProduitListe().CreerDateTime(noeud, u"DateFin", annee.DerniereDate, true);
  }
  return static_cast<bool>(liste);
}
