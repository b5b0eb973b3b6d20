#include "tools/GenerateurBaseScolaire/CompetencesEssai.h"

#include <vector>

#include "base/BaseXiVlm.h"
#include "foundation/LoginCrypte.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "platform/Guid.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationPersonnel.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/common/Type_GenreRessource.h"
#include "tables/marks/TableTrv_Competence.h"
#include "tables/marks/TableTrv_ElementPilierDeCompetence.h"
#include "tables/marks/TableTrv_Evaluation.h"
#include "tables/marks/TableTrv_EvaluationHistorique.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationClassePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveCompetence.h"
#include "tables/marks/TableTrv_RelationEleveElementPilier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationEleveSousItem.h"
#include "tables/marks/TableTrv_RelationEvaluationEleve.h"
#include "tables/marks/TableTrv_RelationEvaluationSousItem.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"
#include "tables/marks/TableTrv_Service.h"
#include "tables/marks/TableTrv_SousItem.h"

namespace GenerateurBaseScolaire {

namespace {

// A day of the year at noon: validations carry a time.
TDateTime JourCompetences(int32_t AAnnee, int32_t AMois, int32_t AJour) {
  return EncodeDate(static_cast<uint16_t>(AAnnee), static_cast<uint16_t>(AMois), static_cast<uint16_t>(AJour)) +
         EncodeTime(12, 0, 0, 0);
}

// The evaluations' identifiers, fixed so that the base stays the same from
// run to run: {C0E7A1xx-0049-2025-...}.
TGUID GuidCompetences(uint8_t ARang) {
  TGUID guid;
  guid.D1 = 0xC0E7A100u + ARang;
  guid.D2 = 0x0049;
  guid.D3 = 0x2025;
  for (uint8_t i = 0; i < 8; ++i) guid.D4[i] = static_cast<uint8_t>(0x10 * i + ARang);
  return guid;
}

class TCompetencesEssai {
 public:
  explicit TCompetencesEssai(TBaseXiVlm& ABase) : b(ABase) {}

  void Ajouter() {
    Trouver();
    Droits();
    NiveauxDAcquisition();
    PaliersEtPiliers();
    Referentiel();
    Classes();
    Validations();
    Evaluations();
    EvaluationsHistoriques();
    LangueVivante();
  }

 private:
  // ------------------------------------------------------------ the base

  [[noreturn]] static void Manque(ChaineVue AQuoi) {
    throw Exception(u"La base n'a pas " + Chaine(AQuoi) + u" des compétences d'essai");
  }

  uint32_t ClasseDeNom(ChaineVue ANom) {
    for (const uint32_t numero : *b.XiClasse()) {
      TypeClasse classe;
      if (b.XiClasse()->TryLireArticle(numero, classe) && classe.Nom == ANom) return numero;
    }
    Manque(u"la classe " + Chaine(ANom));
  }

  uint32_t GroupeDeNom(ChaineVue ANom) {
    for (const uint32_t numero : *b.XiGroupe()) {
      TypeGroupe groupe;
      if (b.XiGroupe()->TryLireArticle(numero, groupe) && groupe.NomVIRAMEL == ANom) return numero;
    }
    Manque(u"le groupe " + Chaine(ANom));
  }

  uint32_t MatiereDeCode(ChaineVue ACode) {
    for (const uint32_t numero : *b.XiMatiere()) {
      TypeMatiere matiere;
      if (b.XiMatiere()->TryLireArticle(numero, matiere) && matiere.Code == ACode) return numero;
    }
    Manque(u"la matière " + Chaine(ACode));
  }

  // The subject service of the class (AGroupe 0) or of the group.
  uint32_t Service(uint32_t AClasse, uint32_t AGroupe, uint32_t AMatiere) {
    for (const uint32_t numero : *b.XiService()) {
      TypeService service;
      if (b.XiService()->TryLireArticle(numero, service) && service.GenreService == GS_Matiere &&
          service.NumeroClasse == AClasse && service.NumeroGroupe == AGroupe && service.NumeroMatiere == AMatiere)
        return numero;
    }
    Manque(u"un service");
  }

  uint32_t ProfesseurDeService(uint32_t AService) {
    TypeService service;
    b.XiService()->LireArticle(AService, service);
    if (service.NumeroProfesseur == 0) Manque(u"l'enseignant d'un service");
    return service.NumeroProfesseur;
  }

  // The pupils of the class, by rank (the order in which they were made).
  std::vector<uint32_t> ElevesDeClasse(uint32_t AClasse, size_t AAuMoins) {
    const TypeEnsembleCardinal eleves = b.XiRelationRessourceEleve()->GetElevesDeRessource(AClasse, TypeGenreRessource::Classe);
    std::vector<uint32_t> liste;
    for (int32_t i = 0; i < eleves.Count(); ++i) liste.push_back(eleves.Element(i));
    if (liste.size() < AAuMoins) Manque(u"assez d'élèves");
    return liste;
  }

  void Trouver() {
    const auto authentifiant = [&](ChaineVue ALogin) {
      for (const uint32_t numero : *b.XiAuthentifiant()) {
        TypeAuthentifiant ligne;
        if (b.XiAuthentifiant()->TryLireArticle(numero, ligne) && ligne.GenreAuthentifiant == GAut_Tarvik &&
            ligne.Login.GetLogin() == ALogin)
          return numero;
      }
      Manque(ALogin);
    };
    const uint32_t loginProfesseur = authentifiant(u"ESSAI.PROF");
    for (const uint32_t numero : *b.XiProfesseur()) {
      TypeProfesseur ligne;
      if (b.XiProfesseur()->TryLireArticle(numero, ligne) && ligne.NumeroAuthentifiant == loginProfesseur)
        Professeur = numero;
    }
    const uint32_t loginPersonnel = authentifiant(u"ESSAI.VIESCO");
    for (const uint32_t numero : *b.XiPersonnel()) {
      TypePersonnel ligne;
      if (b.XiPersonnel()->TryLireArticle(numero, ligne) && ligne.NumeroAuthentifiant == loginPersonnel)
        Personnel = numero;
    }
    if (Professeur == 0 || Personnel == 0) Manque(u"les comptes");

    Classe6A = ClasseDeNom(u"6A");
    Classe6B = ClasseDeNom(u"6B");
    Classe3A = ClasseDeNom(u"3A");
    Soutien = GroupeDeNom(u"6A-6B Soutien");
    Francais = MatiereDeCode(u"FRANC");
    Mathematiques = MatiereDeCode(u"MATHS");
    Anglais = MatiereDeCode(u"ANGL1");
    Espagnol = MatiereDeCode(u"ESP2");
    ServiceFrancais6A = Service(Classe6A, 0, Francais);
    ServiceMaths6A = Service(Classe6A, 0, Mathematiques);
    ServiceSoutien = Service(0, Soutien, Francais);
    ServiceAnglais3A = Service(Classe3A, 0, Anglais);
    ServiceEspagnol3A = Service(Classe3A, 0, Espagnol);
    if (ProfesseurDeService(ServiceFrancais6A) != Professeur) Manque(u"le français de 6A par ESSAI.PROF");
    ProfesseurMaths6A = ProfesseurDeService(ServiceMaths6A);
    ProfesseurFrancais6B = ProfesseurDeService(Service(Classe6B, 0, Francais));
    Eleves6A = ElevesDeClasse(Classe6A, 4);
    Eleves3A = ElevesDeClasse(Classe3A, 1);
    TypeClasse classe;
    b.XiClasse()->LireArticle(Classe6A, classe);
    Sixieme = classe.NumeroNiveau;
  }

  // ESSAI.PROF enters the items and evaluations of every pillar; ESSAI.VIESCO
  // reaches every pillar and makes evaluations.
  void Droits() {
    TypeProfesseur professeur;
    b.XiProfesseur()->LireArticle(Professeur, professeur);
    TypeAutorisationProfesseur profil;
    b.XiAutorisationProfesseur()->LireArticle(professeur.NumeroAutorisation, profil);
    TypeAutorisationCompetence& c = profil.AutInternet.AutCompetence;
    c.SaisirCompetences = true;
    c.SaisirPilier1 = c.SaisirNiveauA2 = c.SaisirPilier3 = c.SaisirPilier4 = true;
    c.SaisirPilier5 = c.SaisirPilier6 = c.SaisirPilier7 = c.SaisirPilierPerso = true;
    c.SaisirEvaluations = true;
    c.ValiderItems = true;
    c.AccesRecapitulatif = c.AccesBilanClasse = true;
    b.XiAutorisationProfesseur()->Modifier(professeur.NumeroAutorisation, profil);

    TypePersonnel personnel;
    b.XiPersonnel()->LireArticle(Personnel, personnel);
    TypeAutorisationPersonnel droits;
    b.XiAutorisationPersonnel()->LireArticle(personnel.NumeroAutorisation, droits);
    TypeAutorisationCompetencePersonnel& p = droits.Autorisations[MCP_Net].AutCompetence;
    p.AccesCompetences = true;
    p.AccesPilier1 = p.AccesPilier2 = p.AccesPilier3 = p.AccesPilier4 = true;
    p.AccesPilier5 = p.AccesPilier6 = p.AccesPilier7 = p.AccesPilierPerso = true;
    p.SaisirEvaluations = true;
    p.ValiderItems = true;
    b.XiAutorisationPersonnel()->Modifier(personnel.NumeroAutorisation, droits);
  }

  // ------------------------------------------------------------ the reference

  // The built-in levels the base lacks.
  void NiveauxDAcquisition() {
    TXiNiveauDAcquisition& table = *b.XiNiveauDAcquisition();
    for (const TypeDefinitionNiveauDAcquisition& definition : NiveauxDAcquisitionPredefinis) {
      if (table.NumeroNiveauDOrigine(definition.Origine) != 0) continue;
      TypeNiveauDAcquisition niveau;
      table.InitialiserArticle(niveau);
      niveau.OrigineCreation = definition.Origine;
      niveau.Ordre = definition.Origine;
      niveau.Libelle = LoadResString(*definition.Libelle);
      niveau.Abreviation = LoadResString(*definition.Abreviation);
      niveau.Couleur = definition.Couleur;
      niveau.ActifPour = definition.ActifPour;
      niveau.Modifiable = definition.Modifiable;
      table.Creer(niveau);
    }
    Acquis = table.NumeroNiveauDOrigine(OCNDA_Acquis);
    PresqueAcquis = table.NumeroNiveauDOrigine(OCNDA_PresqueAcquis);
    EnCours = table.NumeroNiveauDOrigine(OCNDA_EnCoursAcquisition);
    NonAcquis = table.NumeroNiveauDOrigine(OCNDA_NonAcquis);
    NonEvalue = table.NumeroNiveauDOrigine(OCNDA_NonEvalue);
    if (Acquis == 0 || PresqueAcquis == 0 || EnCours == 0 || NonAcquis == 0 || NonEvalue == 0)
      Manque(u"les niveaux d'acquisition");
  }

  uint32_t Palier(const char16_t* ACode, const char16_t* ALibelle, int32_t AOrdre, const char16_t* AEquivalence) {
    TXiPalier& table = *b.XiPalier();
    const uint32_t existant = table.NumeroPalierDeCode(ACode);
    if (existant != 0) return existant;
    TypePalier palier;
    table.InitialiserArticle(palier);
    palier.Code = ACode;
    palier.Libelle = ALibelle;
    palier.Ordre = AOrdre;
    palier.EquivalenceCadreEuropeen = AEquivalence;
    return table.Creer(palier);
  }

  uint32_t Pilier(const char16_t* ACode, const char16_t* ALibelle, const char16_t* ALibelleCourt, int32_t AOrdre,
                  bool ASousItems) {
    TXiPilierDeCompetence& table = *b.XiPilierDeCompetence();
    const uint32_t existant = table.ChercherParCode(ACode, true);
    if (existant != 0) return existant;
    TypePilierDeCompetence pilier;
    table.InitialiserArticle(pilier);
    pilier.Code = ACode;
    pilier.OrigineCreation = TXiPilierDeCompetence::OrigineDeCode(ACode);
    pilier.Libelle = ALibelle;
    pilier.LibelleCourt = ALibelleCourt;
    pilier.Ordre = AOrdre;
    pilier.SousItemAutorise = ASousItems;
    return table.Creer(pilier);
  }

  void Relier(uint32_t APalier, uint32_t APilier, bool AAvecSousItems) {
    TXiRelationPalierPilierDeCompetence& table = *b.XiRelationPalierPilierDeCompetence();
    if (table.NumeroRelation(APalier, APilier) != 0) return;
    TypeRelationPalierPilierDeCompetence relation;
    table.InitialiserArticle(relation);
    relation.NumeroPalier = APalier;
    relation.NumeroPilierDeCompetence = APilier;
    relation.AvecSousItems = AAvecSousItems;
    relation.OrdreDansPalier = table.ProchainOrdreDansPalier(APalier);
    table.Creer(relation);
  }

  void PaliersEtPiliers() {
    P1 = Palier(cCodePalierP1, u"Palier 1", 1, u"");
    P2 = Palier(cCodePalierP2, u"Palier 2", 2, u"A1");
    P3 = Palier(cCodePalierP3, u"Palier 3", 3, u"A2");

    LangFranc = Pilier(cCodePilierLANGFRANC, u"La maîtrise de la langue française", u"Langue française", 1, false);
    Lve = Pilier(cCodePilierLVE, u"La pratique d'une langue vivante étrangère", u"Langue vivante", 2, false);
    Math = Pilier(cCodePilierMATH,
                  u"Les principaux éléments de mathématiques et la culture scientifique et technologique",
                  u"Mathématiques, sciences", 3, false);
    Infcom = Pilier(cCodePilierINFCOM, u"La maîtrise des techniques usuelles de l'information et de la communication",
                    u"B2i", 4, true);
    const uint32_t human = Pilier(cCodePilierHUMAN, u"La culture humaniste", u"Culture humaniste", 5, false);
    const uint32_t civiq = Pilier(cCodePilierCIVIQ, u"Les compétences sociales et civiques", u"Social et civique", 6, false);
    const uint32_t autoini = Pilier(cCodePilierAUTOINI, u"L'autonomie et l'initiative", u"Autonomie", 7, false);
    Csct = Pilier(cCodePilierCSCT, u"La culture scientifique et technologique", u"Culture scientifique", 8, false);
    // Two pillars of the school's own.
    Oral = Pilier(u"ORAL", u"Expression orale", u"Oral", 9, true);
    Projet = Pilier(u"PROJET", u"Projet personnel", u"Projet", 10, false);

    Relier(P1, LangFranc, false);
    Relier(P1, Math, false);
    for (const uint32_t pilier : {LangFranc, Lve, Math, Csct}) Relier(P2, pilier, false);
    Relier(P2, Infcom, true);
    for (const uint32_t pilier : {human, civiq, autoini}) Relier(P2, pilier, false);
    Relier(P3, LangFranc, false);
    Relier(P3, Lve, false);
    Relier(P3, Math, false);
    Relier(P3, Infcom, true);
    for (const uint32_t pilier : {human, civiq, autoini}) Relier(P3, pilier, false);
    Relier(P3, Oral, true);
    Relier(P3, Projet, false);
  }

  uint32_t Element(uint32_t APilier, uint32_t APalier, int32_t AOrdre, const char16_t* ALibelle) {
    TypeElementPilierDeCompetence element;
    b.XiElementPilierDeCompetence()->InitialiserArticle(element);
    element.NumeroPilierDeCompetence = APilier;
    element.NumeroPalier = APalier;
    element.Ordre = AOrdre;
    element.Libelle = ALibelle;
    return b.XiElementPilierDeCompetence()->Creer(element);
  }

  // AIdentifiant is unique over the table (the empty one included).
  uint32_t Competence(uint32_t AElement, int32_t AOrdre, const char16_t* ALibelle, const char16_t* AIdentifiant) {
    TypeCompetence competence;
    b.XiCompetence()->InitialiserArticle(competence);
    competence.NumeroElementPilierDeCompetence = AElement;
    competence.Ordre = AOrdre;
    competence.Libelle = ALibelle;
    competence.IdCompetence = AIdentifiant;
    return b.XiCompetence()->Creer(competence);
  }

  uint32_t SousItem(uint32_t ACompetence, int32_t AOrdre, const char16_t* ALibelle, const char16_t* ACode,
                    const char16_t* AIdentifiant, bool AOptionnel = false) {
    TypeSousItem sousItem;
    b.XiSousItem()->InitialiserArticle(sousItem);
    sousItem.NumeroCompetence = ACompetence;
    sousItem.Ordre = AOrdre;
    sousItem.Libelle = ALibelle;
    sousItem.Code = ACode;
    sousItem.IdSousItem = AIdentifiant;
    sousItem.Optionnel = AOptionnel;
    sousItem.EstReferenceParBO = *ACode != u'\0';
    return b.XiSousItem()->Creer(sousItem);
  }

  void Referentiel() {
    // The French language at "P3": three elements, without sub-items.
    Lire = Element(LangFranc, P3, 1, u"Lire");
    const uint32_t ecrire = Element(LangFranc, P3, 2, u"Écrire");
    const uint32_t dire = Element(LangFranc, P3, 3, u"Dire");
    LireAdapter = Competence(Lire, 1, u"Adapter son mode de lecture à la nature du texte proposé", u"ESSAI-F3-1-1");
    LireDegager = Competence(Lire, 2, u"Dégager, par écrit ou oralement, l'essentiel d'un texte lu", u"ESSAI-F3-1-2");
    EcrireCopier = Competence(ecrire, 1, u"Copier un texte sans faute", u"ESSAI-F3-2-1");
    EcrireRediger = Competence(ecrire, 2, u"Rédiger un texte bref, cohérent et ponctué", u"ESSAI-F3-2-2");
    DireParole = Competence(dire, 1, u"Prendre la parole en public", u"ESSAI-F3-3-1");

    // Mathematics and the scientific culture at "P2".
    const uint32_t nombres = Element(Math, P2, 1, u"Nombres et calculs");
    Element(Math, P2, 2, u"Géométrie");
    Competence(nombres, 1,
               u"Écrire, nommer, comparer et utiliser les nombres entiers, les nombres décimaux et quelques fractions "
               u"simples",
               u"ESSAI-M2-1-1");
    CalculMental = Competence(nombres, 2, u"Calculer mentalement en utilisant les quatre opérations", u"ESSAI-M2-1-2");
    const uint32_t investigation = Element(Csct, P2, 1, u"La culture scientifique et technologique");
    Competence(investigation, 1, u"Pratiquer une démarche d'investigation", u"ESSAI-T2-1-1");

    // Mathematics at "P3".
    const uint32_t demarche = Element(Math, P3, 1, u"Pratiquer une démarche scientifique, résoudre des problèmes");
    Competence(demarche, 1, u"Rechercher, extraire et organiser l'information utile", u"ESSAI-M3-1-1");
    Competence(demarche, 2, u"Raisonner, argumenter, démontrer", u"ESSAI-M3-1-2");

    // The B2I at "P3", through sub-items of their own codes.
    const uint32_t environnement = Element(Infcom, P3, 1, u"S'approprier un environnement informatique de travail");
    const uint32_t stockage = Competence(environnement, 1, u"Utiliser les espaces de stockage à disposition",
                                         u"ESSAI-C3-1-1");
    SousItemIdentifier = SousItem(stockage, 1,
                                  u"Je sais m'identifier sur un réseau ou un site et mettre fin à cette identification.",
                                  u"C.1.1", u"ESSAI-C3-1-1-1");
    SousItemAcceder = SousItem(stockage, 2,
                               u"Je sais accéder aux logiciels et aux documents disponibles à partir de mon espace de "
                               u"travail.",
                               u"C.1.2", u"ESSAI-C3-1-1-2");
    SousItem(stockage, 3, u"Je sais organiser mes espaces de stockage.", u"C.1.3", u"ESSAI-C3-1-1-3", true);
    const uint32_t produire = Element(Infcom, P3, 2, u"Créer, produire, traiter, exploiter des données");
    const uint32_t texte = Competence(produire, 1, u"Saisir et mettre en page un texte", u"ESSAI-C3-2-1");
    SousItemMiseEnForme = SousItem(texte, 1,
                                   u"Je sais modifier la mise en forme des caractères et des paragraphes, paginer "
                                   u"automatiquement.",
                                   u"C.3.1", u"ESSAI-C3-2-1-1");

    // The foreign language at "P3".
    const uint32_t dialoguer = Element(Lve, P3, 1, u"Réagir et dialoguer");
    LveContact = Competence(dialoguer, 1, u"Établir un contact social", u"ESSAI-V3-1-1");
    const uint32_t ecouter = Element(Lve, P3, 2, u"Écouter et comprendre");
    Competence(ecouter, 1, u"Comprendre un message oral pour réaliser une tâche", u"ESSAI-V3-2-1");

    // The school's oral pillar, with a sub-item without code.
    const uint32_t exposer = Element(Oral, P3, 1, u"Exposer");
    const uint32_t expose = Competence(exposer, 1, u"Présenter un exposé", u"ESSAI-O3-1-1");
    SousItem(expose, 1, u"Parler distinctement", u"", u"ESSAI-O3-1-1-1");
  }

  // ------------------------------------------------------------ classes and pupils

  void ClassePilier(uint32_t AClasse, uint32_t APilier, uint32_t APalier) {
    TypeRelationClassePilierDeCompetence relation;
    b.XiRelationClassePilierDeCompetence()->InitialiserArticle(relation);
    relation.NumeroClasse = AClasse;
    relation.NumeroPilierDeCompetence = APilier;
    relation.NumeroPalier = APalier;
    b.XiRelationClassePilierDeCompetence()->Creer(relation);
  }

  void Classes() {
    for (const uint32_t pilier : {LangFranc, Math, Infcom, Oral}) ClassePilier(Classe6A, pilier, P3);
    ClassePilier(Classe6A, Math, P2);
    ClassePilier(Classe6A, Csct, P2);
    ClassePilier(Classe6B, LangFranc, P3);
    ClassePilier(Classe6B, Infcom, P3);
    for (const uint32_t pilier : {LangFranc, Lve, Math, Infcom}) ClassePilier(Classe3A, pilier, P3);
  }

  uint32_t ElevePilier(uint32_t AEleve, uint32_t APilier, uint32_t APalier, uint32_t AService, uint32_t ANiveau,
                       TDateTime ADate, const char16_t* AObservation = u"") {
    TypeRelationElevePilierDeCompetence relation;
    b.XiRelationElevePilierDeCompetence()->InitialiserArticle(relation);
    relation.NumeroEleve = AEleve;
    relation.NumeroPilierDeCompetence = APilier;
    relation.NumeroPalier = APalier;
    relation.NumeroService = AService;
    relation.NumeroNiveauDAcquisition = ANiveau;
    relation.Date = ADate;
    relation.Observation = AObservation;
    return b.XiRelationElevePilierDeCompetence()->Creer(relation);
  }

  void EleveElement(uint32_t AEleve, uint32_t AElement, uint32_t ARelation, uint32_t ANiveau, TDateTime ADate) {
    TypeRelationEleveElementPilier relation;
    b.XiRelationEleveElementPilier()->InitialiserArticle(relation);
    relation.NumeroEleve = AEleve;
    relation.NumeroElementPilier = AElement;
    relation.NumeroRelationElevePilier = ARelation;
    relation.NumeroNiveauDAcquisition = ANiveau;
    relation.Date = ADate;
    b.XiRelationEleveElementPilier()->Creer(relation);
  }

  void EleveCompetence(uint32_t AEleve, uint32_t ACompetence, uint32_t ARelation, uint32_t ANiveau, TDateTime ADate,
                       TypeGenreIndividu AGenre = tGI_Administratif, uint32_t AIndividu = 0) {
    TypeRelationEleveCompetence relation;
    b.XiRelationEleveCompetence()->InitialiserArticle(relation);
    relation.NumeroEleve = AEleve;
    relation.NumeroCompetence = ACompetence;
    relation.NumeroRelationElevePilier = ARelation;
    relation.NumeroNiveauDAcquisition = ANiveau;
    relation.DateEvaluation = ADate;
    relation.GenreIndividu = AGenre;
    relation.NumeroIndividu = AIndividu;
    b.XiRelationEleveCompetence()->Creer(relation);
  }

  void EleveSousItem(uint32_t AEleve, uint32_t ASousItem, uint32_t ARelation, uint32_t ANiveau, TDateTime ADate,
                     TypeGenreIndividu AGenre = tGI_Administratif, uint32_t AIndividu = 0) {
    TypeRelationEleveSousItem relation;
    b.XiRelationEleveSousItem()->InitialiserArticle(relation);
    relation.NumeroEleve = AEleve;
    relation.NumeroSousItem = ASousItem;
    relation.NumeroRelationElevePilier = ARelation;
    relation.NumeroNiveauDAcquisition = ANiveau;
    relation.Date = ADate;
    relation.GenreIndividu = AGenre;
    relation.NumeroIndividu = AIndividu;
    b.XiRelationEleveSousItem()->Creer(relation);
  }

  // 6A's first three pupils: the French language at "P3" validated for the
  // first two on different dates, not acquired by the third (the fourth has
  // no validation); ESSAI.ELEVE assessed in mathematics at "P2", not yet at
  // "P3"; the B2I under way for the three. A validation takes a level the
  // scale makes active for its kind, as the teacher's choice offers it: an
  // item (an element, a competence, a sub-item) is acquired, not acquired or
  // absent; a pillar may also be not assessed. The levels in between are for
  // evaluations only.
  void Validations() {
    const uint32_t e1 = Eleves6A[0], e2 = Eleves6A[1], e3 = Eleves6A[2];
    const TDateTime octobre6 = JourCompetences(2025, 10, 6), octobre13 = JourCompetences(2025, 10, 13);

    const uint32_t f1 = ElevePilier(e1, LangFranc, P3, 0, Acquis, octobre6, u"Bonne maîtrise de la lecture.");
    const uint32_t f2 = ElevePilier(e2, LangFranc, P3, 0, Acquis, octobre13);
    const uint32_t f3 = ElevePilier(e3, LangFranc, P3, 0, NonAcquis, octobre6, u"Des progrès à l'écrit.");
    EleveElement(e1, Lire, f1, Acquis, octobre6);
    EleveElement(e2, Lire, f2, Acquis, octobre13);
    EleveElement(e3, Lire, f3, NonAcquis, octobre6);
    EleveCompetence(e1, LireAdapter, f1, Acquis, octobre6, tGI_Professeur, Professeur);
    EleveCompetence(e2, LireAdapter, f2, Acquis, octobre13, tGI_Professeur, Professeur);
    EleveCompetence(e3, LireAdapter, f3, NonAcquis, octobre6);
    EleveCompetence(e1, LireDegager, f1, NonAcquis, octobre6);
    EleveCompetence(e1, EcrireCopier, f1, Acquis, JourCompetences(2025, 10, 8), tGI_Personnel, Personnel);

    ElevePilier(e1, Math, P2, 0, Acquis, JourCompetences(2025, 9, 15));
    ElevePilier(e1, Csct, P2, 0, Acquis, JourCompetences(2025, 9, 15));
    ElevePilier(e1, Math, P3, 0, NonEvalue, JourCompetences(2025, 10, 20));

    const TDateTime octobre2 = JourCompetences(2025, 10, 2), octobre9 = JourCompetences(2025, 10, 9);
    const uint32_t c1 = ElevePilier(e1, Infcom, P3, 0, 0, 0);
    const uint32_t c2 = ElevePilier(e2, Infcom, P3, 0, 0, 0);
    const uint32_t c3 = ElevePilier(e3, Infcom, P3, 0, 0, 0);
    EleveSousItem(e1, SousItemIdentifier, c1, Acquis, octobre2, tGI_Professeur, Professeur);
    EleveSousItem(e2, SousItemIdentifier, c2, Acquis, octobre9, tGI_Professeur, Professeur);
    EleveSousItem(e3, SousItemIdentifier, c3, NonAcquis, octobre2);
    EleveSousItem(e1, SousItemAcceder, c1, NonAcquis, octobre2);
  }

  // ------------------------------------------------------------ evaluations

  uint32_t Lien(TypeGenreEvaluation AGenre, uint32_t AEvaluation, uint32_t ASousItem, uint32_t ACompetence) {
    TypeRelationEvaluationSousItem lien;
    b.XiRelationEvaluationSousItem()->InitialiserArticle(lien);
    lien.GenreEvaluation = AGenre;
    lien.NumeroEvaluation = AEvaluation;
    lien.NumeroSousItem = ASousItem;
    lien.NumeroCompetence = ACompetence;
    return b.XiRelationEvaluationSousItem()->Creer(lien);
  }

  void Resultat(uint32_t ALien, uint32_t AEleve, uint32_t ANiveau, TDateTime ADate, const char16_t* AObservation = u"") {
    TypeRelationEvaluationEleve resultat;
    b.XiRelationEvaluationEleve()->InitialiserArticle(resultat);
    resultat.NumeroRelationEvaluationSousItem = ALien;
    resultat.NumeroEleve = AEleve;
    resultat.NumeroNiveauDAcquisition = ANiveau;
    resultat.DateEvaluation = ADate;
    resultat.Observation = AObservation;
    b.XiRelationEvaluationEleve()->Creer(resultat);
  }

  struct TEvaluationEssai {
    uint8_t Rang;
    TypeGenreIndividu Genre;
    uint32_t Individu;
    uint32_t Service;
    TypeGenreRessource GenreRessource;
    uint32_t Ressource;
    uint32_t Matiere;
    const char16_t* Libelle;
    const char16_t* Descriptif;
    TDateTime DateValidation;
    bool AcquiseParDefaut;
  };

  uint32_t Evaluation(const TEvaluationEssai& AEvaluation) {
    TypeEvaluation evaluation;
    b.XiEvaluation()->InitialiserArticle(evaluation);
    evaluation.IdentifiantGUID = GuidCompetences(AEvaluation.Rang);
    evaluation.GenreIndividu = AEvaluation.Genre;
    evaluation.NumeroIndividu = AEvaluation.Individu;
    evaluation.NumeroService = AEvaluation.Service;
    evaluation.GenreRessource = AEvaluation.GenreRessource;
    evaluation.NumeroRessource = AEvaluation.Ressource;
    evaluation.NumeroMatiere = AEvaluation.Matiere;
    evaluation.Libelle = AEvaluation.Libelle;
    evaluation.Descriptif = AEvaluation.Descriptif;
    evaluation.DateValidation = AEvaluation.DateValidation;
    evaluation.AcquiseParDefaut = AEvaluation.AcquiseParDefaut;
    evaluation.EstExtrait = false;
    return b.XiEvaluation()->Creer(evaluation);
  }

  void Evaluations() {
    const uint32_t e1 = Eleves6A[0], e2 = Eleves6A[1], e3 = Eleves6A[2];
    constexpr auto classe = TypeGenreRessource::Classe;

    // ESSAI.PROF's reading test in French 6A.
    const TDateTime octobre3 = JourCompetences(2025, 10, 3);
    const uint32_t lecture = Evaluation({1, tGI_Professeur, Professeur, ServiceFrancais6A, classe, 0, 0,
                                         u"Lecture : le conte", u"Lecture d'un conte et questions de compréhension.",
                                         octobre3, false});
    const uint32_t adapter = Lien(tGE_Evaluation, lecture, 0, LireAdapter);
    const uint32_t degager = Lien(tGE_Evaluation, lecture, 0, LireDegager);
    Resultat(adapter, e1, Acquis, octobre3, u"Lecture fluide.");
    Resultat(degager, e1, EnCours, octobre3);
    Resultat(adapter, e2, Acquis, octobre3);
    Resultat(adapter, e3, NonAcquis, octobre3);

    // His B2I evaluation, on sub-items.
    const TDateTime octobre2 = JourCompetences(2025, 10, 2);
    const uint32_t b2i = Evaluation({2, tGI_Professeur, Professeur, ServiceFrancais6A, classe, 0, 0,
                                     u"B2I : traitement de texte", u"Mise en page d'une fable.", octobre2, false});
    const uint32_t identifier = Lien(tGE_Evaluation, b2i, SousItemIdentifier, 0);
    const uint32_t acceder = Lien(tGE_Evaluation, b2i, SousItemAcceder, 0);
    Lien(tGE_Evaluation, b2i, SousItemMiseEnForme, 0);
    Resultat(identifier, e1, Acquis, octobre2);
    Resultat(identifier, e2, Acquis, octobre2);
    Resultat(acceder, e1, EnCours, octobre2);

    // His evaluation of the support group (pupils of even rank of 6A).
    const TDateTime novembre5 = JourCompetences(2025, 11, 5);
    const uint32_t soutien = Evaluation({3, tGI_Professeur, Professeur, ServiceSoutien, TypeGenreRessource::Groupe,
                                         0, 0, u"Soutien : expression écrite", u"Rédiger la suite d'une fable.",
                                         novembre5, false});
    const uint32_t rediger = Lien(tGE_Evaluation, soutien, 0, EcrireRediger);
    Resultat(rediger, e1, PresqueAcquis, novembre5);
    Resultat(rediger, e3, Acquis, novembre5);

    // Another teacher's: mental arithmetic in mathematics 6A, at "P2".
    const TDateTime septembre12 = JourCompetences(2025, 9, 12);
    const uint32_t calcul = Evaluation({4, tGI_Professeur, ProfesseurMaths6A, ServiceMaths6A, classe, 0, 0,
                                        u"Calcul mental", u"Tables et opérations.", septembre12, false});
    Resultat(Lien(tGE_Evaluation, calcul, 0, CalculMental), e1, Acquis, septembre12);

    // The staff member's, on the class 6A, acquired by default.
    const TDateTime octobre17 = JourCompetences(2025, 10, 17);
    const uint32_t parole = Evaluation({5, tGI_Personnel, Personnel, 0, classe, Classe6A, Francais,
                                        u"Vie de classe : prise de parole", u"Débat sur le règlement de la classe.",
                                        octobre17, true});
    Resultat(Lien(tGE_Evaluation, parole, 0, DireParole), e1, Acquis, octobre17);

    // The language pillar assessed outside any language service: by
    // ESSAI.PROF in French, by the staff member on the class; no result yet.
    const TDateTime novembre7 = JourCompetences(2025, 11, 7);
    const uint32_t album = Evaluation({6, tGI_Professeur, Professeur, ServiceFrancais6A, classe, 0, 0,
                                       u"Album en anglais", u"Lecture d'un album bilingue.", novembre7, false});
    Lien(tGE_Evaluation, album, 0, LveContact);
    const uint32_t presentation = Evaluation({7, tGI_Personnel, Personnel, 0, classe, Classe6A, Anglais,
                                              u"Anglais : se présenter", u"Accueil des correspondants.", novembre7,
                                              false});
    Lien(tGE_Evaluation, presentation, 0, LveContact);
  }

  uint32_t EvaluationHistorique(uint8_t ARang, uint32_t AProfesseur, const char16_t* ALibelle,
                                const char16_t* ADescriptif, TDateTime ADate) {
    TypeEvaluationHistorique evaluation;
    b.XiEvaluationHistorique()->InitialiserArticle(evaluation);
    evaluation.IdentifiantGUID = GuidCompetences(ARang);
    evaluation.GenreIndividu = tGI_Professeur;
    evaluation.NumeroIndividu = AProfesseur;
    evaluation.Libelle = ALibelle;
    evaluation.Descriptif = ADescriptif;
    evaluation.NumeroMatiere = Francais;
    evaluation.NumeroNiveau = Sixieme;
    evaluation.DateValidation = ADate;
    evaluation.EstExtrait = false;
    return b.XiEvaluationHistorique()->Creer(evaluation);
  }

  // Kept from last year: one of ESSAI.PROF's, one of 6B's French teacher's,
  // both with a result of ESSAI.ELEVE.
  void EvaluationsHistoriques() {
    const uint32_t e1 = Eleves6A[0];
    const TDateTime septembre2024 = JourCompetences(2024, 9, 20), mai2025 = JourCompetences(2025, 5, 12);
    const uint32_t dictee = EvaluationHistorique(11, Professeur, u"Dictée de rentrée", u"Dictée préparée.",
                                                 septembre2024);
    Resultat(Lien(tGE_EvaluationHistorique, dictee, 0, EcrireCopier), e1, Acquis, septembre2024);
    const uint32_t redaction = EvaluationHistorique(12, ProfesseurFrancais6B, u"Rédaction : un souvenir",
                                                    u"Raconter un souvenir d'école.", mai2025);
    Resultat(Lien(tGE_EvaluationHistorique, redaction, 0, EcrireRediger), e1, EnCours, mai2025,
             u"Texte trop court.");
  }

  // 3A's first pupil, in the final year: the foreign language at "P3" in
  // English (validated, his exam-certificate language) and in Spanish (not
  // yet given).
  void LangueVivante() {
    const uint32_t eleve = Eleves3A[0];
    const TDateTime novembre3 = JourCompetences(2025, 11, 3);
    const uint32_t anglais = ElevePilier(eleve, Lve, P3, ServiceAnglais3A, Acquis, novembre3, u"A2 atteint à l'oral.");
    ElevePilier(eleve, Lve, P3, ServiceEspagnol3A, 0, 0);
    EleveCompetence(eleve, LveContact, anglais, Acquis, novembre3, tGI_Professeur, ProfesseurDeService(ServiceAnglais3A));

    TypeInfosBrevetEleve brevet;
    b.XiInfosBrevetEleve()->InitialiserArticle(brevet);
    brevet.NumeroEleve = eleve;
    brevet.NumeroPalier = P3;
    brevet.NumeroRelationElevePilier = anglais;
    b.XiInfosBrevetEleve()->Creer(brevet);
  }

  TBaseXiVlm& b;
  uint32_t Professeur = 0, Personnel = 0, ProfesseurMaths6A = 0, ProfesseurFrancais6B = 0;
  uint32_t Classe6A = 0, Classe6B = 0, Classe3A = 0, Soutien = 0, Sixieme = 0;
  uint32_t Francais = 0, Mathematiques = 0, Anglais = 0, Espagnol = 0;
  uint32_t ServiceFrancais6A = 0, ServiceMaths6A = 0, ServiceSoutien = 0, ServiceAnglais3A = 0, ServiceEspagnol3A = 0;
  std::vector<uint32_t> Eleves6A, Eleves3A;
  uint32_t Acquis = 0, PresqueAcquis = 0, EnCours = 0, NonAcquis = 0, NonEvalue = 0;
  uint32_t P1 = 0, P2 = 0, P3 = 0;
  uint32_t LangFranc = 0, Lve = 0, Math = 0, Infcom = 0, Csct = 0, Oral = 0, Projet = 0;
  uint32_t Lire = 0, LireAdapter = 0, LireDegager = 0, EcrireCopier = 0, EcrireRediger = 0, DireParole = 0;
  uint32_t CalculMental = 0, LveContact = 0;
  uint32_t SousItemIdentifier = 0, SousItemAcceder = 0, SousItemMiseEnForme = 0;
};

}  // namespace

void AjouterCompetencesEssai(TBaseXiVlm& ABase) { TCompetencesEssai(ABase).Ajouter(); }

}  // namespace GenerateurBaseScolaire
