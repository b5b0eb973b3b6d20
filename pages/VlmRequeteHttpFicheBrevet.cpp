#include "pages/VlmRequeteHttpFicheBrevet.h"

#include "base/BaseXiVlm.h"
#include "domain/GardeCurseur.h"
#include "domain/OutilsCurseur.h"
#include "domain/ServiceTrv_RelationPeriodeNotationService.h"
#include "domain/VlmAppreciationAnnuelle.h"
#include "domain/VlmEleve.h"
#include "domain/VlmExamenScolaire.h"
#include "domain/VlmMatiere.h"
#include "domain/VlmNiveau.h"
#include "domain/VlmService.h"
#include "platform/DateHeure.h"
#include "platform/Format.h"
#include "queries/Requetes_CalculMoyenne.h"
#include "queries/Requetes_Eleve.h"
#include "tables/settings/ParametresTrv_Brevet.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_MetaMatiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/structure/TableTrv_PilierDeCompetence.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tables/marks/TableTrv_AppreciationAnnuelle.h"
#include "tables/marks/TableTrv_AvisChefDEtablissement.h"
#include "tables/marks/TableTrv_InfosBrevetEleve.h"
#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "tables/marks/TableTrv_Palier.h"
#include "tables/marks/TableTrv_RelationElevePilierDeCompetence.h"
#include "tables/marks/TableTrv_RelationExamenScolaireMetaMatiere.h"
#include "tables/marks/TableTrv_Service.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireVlm.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpFicheBrevet, TRequeteHttpConsultation, nullptr)

namespace {

constexpr char16_t cSeulementTroisieme[] = u"Seuls les élèves de troisième ont une fiche brevet";
constexpr char16_t cSansBrevet[] = u"Aucun brevet n'est défini pour cet élève";
constexpr char16_t cNonPublie[] = u"Le brevet l'élève n'est pas publié";
constexpr char16_t cPublieLe[] = u"Le brevet l'élève sera publié à partir du %s";
constexpr char16_t cHistoireDesArtsLe[] = u"La note d'Histoire des Arts sera communiquée à partir du %s";
constexpr char16_t cLibellePalier[] = u"Socle commun de compétences - Palier 3";

// The texts of the regional-language A2 evaluation, by its value.
Chaine TexteEvaluationA2(uint32_t AEvaluation) {
  switch (AEvaluation) {
    case cEvaluationA2Validee: return u"Validé";
    case cEvaluationA2NonValidee: return u"Non validé";
    case cEvaluationA2Absent: return u"Absent";
    default: return Chaine();
  }
}

// Absent, exempted and not marked: the discipline leaves the maximum
// points alone.
bool EstHorsMaximum(TypeNote ANote) {
  return ANote == cNoteAbsent || ANote == cNoteDispense || ANote == cNoteNonNote;
}

}  // namespace

TRequeteHttpFicheBrevet::TypePointsDiscipline TRequeteHttpFicheBrevet::PointsDiscipline(
    TypeNote ANote, TypeNote ACoefficient, TypeNote ABase, TypeNote ASeuil, bool AFacultatif, bool ANonCalculee) {
  TypePointsDiscipline p;
  const bool reelle = Type_Note::EstNoteNumerique(ANote);
  if (ACoefficient == cNoteCoefficientNeutre) {
    p.NoteGlobale = ANote;
  } else {
    p.NoteGlobale = reelle ? Type_Note::MultiplierNotesEnReel(ANote, ACoefficient) : ANote;
    p.AvecBaseNoteGlobale = true;
    p.BaseNoteGlobale = Type_Note::MultiplierNotesEnReel(ABase, ACoefficient);
  }
  const bool auDessusDuSeuil = reelle && ANote > ASeuil;
  if (AFacultatif && auDessusDuSeuil) {
    p.AvecBonus = true;
    p.Bonus = Type_Note::EcartNotes(ANote, ASeuil);
  }
  if (ANonCalculee) return p;
  const double k = Type_Note::NoteEnReelSansSigne(ACoefficient);
  if (reelle && !AFacultatif) p.Points = k * Type_Note::NoteEnReel(ANote);
  if (AFacultatif && auDessusDuSeuil) p.Points = k * (Type_Note::NoteEnReel(ANote) - Type_Note::NoteEnReel(ASeuil));
  if (!AFacultatif && !EstHorsMaximum(ANote)) p.BasePoints = k * Type_Note::NoteEnReel(ABase);
  return p;
}

void TRequeteHttpFicheBrevet::Traiter(TypeParametresHttpConsultation& AParametres) {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const IXMLNode& racine = AParametres.Noeud;
  const uint32_t eleve = XmlLecture::Article(*FXmlDonnee->FEleve, AParametres.NoeudParametres, u"Eleve").value_or(0);
  TypeEleve ligneEleve;
  if (eleve == 0 || !FBaseXiVlm->XiEleve()->TryLireArticle(eleve, ligneEleve)) return;
  const uint32_t classe = FBaseXiVlm->RequetesEleve()->DerniereClasseDEleveSurAnnee(eleve);
  TypeClasse ligneClasse;
  if (classe == 0 || !FBaseXiVlm->XiClasse()->TryLireArticle(classe, ligneClasse)) return;

  const bool professeur = AParametres.GenreEspace == Espace_Professeur;
  utilitaire.CreerBoolean(racine, u"Editable", professeur);
  TypeNiveau niveau;
  if (ligneClasse.NumeroNiveau == 0 || !FBaseXiVlm->XiNiveau()->TryLireArticle(ligneClasse.NumeroNiveau, niveau) ||
      niveau.OrigineCreation != TypeOrigineCreationNiveau::OCN_Pre_3EME) {
    utilitaire.CreerString(racine, u"Message", cSeulementTroisieme);
    return;
  }
  const uint32_t examen = ligneEleve.NumeroExamenScolaire;
  if (examen == 0 || !FBaseXiVlm->XiExamenScolaire()->ArticleExiste(examen)) {
    utilitaire.CreerString(racine, u"Message", cSansBrevet);
    return;
  }
  if (!professeur) {
    if (!ligneClasse.PublierBrevet) {
      utilitaire.CreerString(racine, u"Message", cNonPublie);
      return;
    }
    if (Date() < ligneClasse.DatePublierBrevet) {
      utilitaire.CreerString(racine, u"Message",
                             Format(cPublieLe, {FormatDateTime(u"dd/mm/yy", ligneClasse.DatePublierBrevet)}));
      return;
    }
  }

  // The class, the pupil's exam and the pupil are current for the record,
  // then given back in the reverse order.
  const TGardeCurseurSurArticle gardeClasse(FBaseXiVlm->XiClasse(), classe);
  const TGardeCurseurSurArticle gardeExamen(FBaseXiVlm->XiExamenScolaire(), examen);
  const TGardeCurseurSurArticle gardeEleve(FBaseXiVlm->XiEleve(), eleve);
  const TGardeCurseur gardeAppreciations(FBaseXiVlm->XiAppreciationAnnuelle());

  Chaine titre;
  VlmExamenScolaire::LibelleSerieExamenCourant(false, titre);
  utilitaire.CreerString(racine, u"Titre", titre);

  const IXMLNode liste = utilitaire.CreerNoeud(racine, u"ListeDisciplines", -1, u"");
  TXiRelationExamenScolaireMetaMatiere* relations = FBaseXiVlm->XiRelationExamenScolaireMetaMatiere();
  TCardinalDynArray numeros;
  relations->NumerosRelationsDExamenScolaire(examen, numeros);
  double total = 0;
  double baseTotal = 0;
  {
    const TGardeCurseur gardeMetaMatiere(FBaseXiVlm->XiMetaMatiere());
    for (const uint32_t numero : numeros) {
      TypeRelationExamenScolaireMetaMatiere relation;
      if (!relations->TryLireArticle(numero, relation)) continue;
      AjouterDiscipline(liste, AParametres, relation, numero, eleve, classe, total, baseTotal);
    }
  }
  utilitaire.CreerDoubleNote(racine, u"TotalPoints", total);
  utilitaire.CreerDoubleNote(racine, u"BaseTotalPoints", baseTotal);
  AjouterInfos(racine, eleve);
  if (!professeur && FBaseXiVlm->XiPublicationSurInternet()->PublierLPC()) AjouterPalier(racine, eleve);
}

void TRequeteHttpFicheBrevet::AjouterDiscipline(const IXMLNode& AListe,
                                                const TypeParametresHttpConsultation& AParametres,
                                                const TypeRelationExamenScolaireMetaMatiere& ARelation,
                                                uint32_t ANumeroRelation, uint32_t AEleve, uint32_t AClasse,
                                                double& ATotal, double& ABaseTotal) const {
  if (ARelation.Facultatif && ARelation.NonCalculee) return;
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const uint32_t meta = ARelation.NumeroMetaMatiere;
  TypeMetaMatiere ligneMeta;
  if (!FBaseXiVlm->XiMetaMatiere()->TryLireArticle(meta, ligneMeta)) return;
  FBaseXiVlm->XiMetaMatiere()->GestionCourant()->Acceder(meta);
  const bool professeur = AParametres.GenreEspace == Espace_Professeur;
  const IXMLNode noeud =
      FXmlDonnee->FMetaMatiere->CreerNoeud(AListe, u"Discipline", meta, -1, ligneMeta.LibelleLong, false, true);

  bool publiee = true;
  if (!professeur && FBaseXiVlm->XiRelationExamenScolaireMetaMatiere()->EstRelationHistoireDesArts(ANumeroRelation)) {
    const TDateTime publication = FBaseXiVlm->XiPublicationSurInternet()->DatePublicationHDA();
    if (Date() < publication) {
      publiee = false;
      utilitaire.CreerString(noeud, u"Message",
                             Format(cHistoireDesArtsLe, {FormatDateTime(u"dd mmmm", publication)}));
    }
  }
  if (professeur)
    utilitaire.CreerBoolean(noeud, u"Editable",
                            VlmAppreciationAnnuelle::ProfesseurSaisitDiscipline(AParametres.NumeroUtilisateur, meta,
                                                                                AEleve, AClasse));
  if (TMetaMatiere::EstImposePourAfficherSesMatieresDEquivalence(meta))
    for (const uint32_t matiere :
         TRelationMetaMatiereEleve::GetTableauMatiereDesRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(
             meta, AEleve, false))
      FXmlDonnee->FMatiere->CreerNoeud(noeud, u"Matiere", matiere, -1, u"", false, true);

  // The pupil's mark of the year, rounded as the brevet asks (and capped at
  // the base).
  const TRequetesCalculMoyenne& calcul = *FBaseXiVlm->RequetesCalculMoyenne();
  TypeNote brute = cNoteNonNotee;
  TypeNote moyenne = cNoteNonNotee;
  ServiceTrv_RelationPeriodeNotationService::CalculerMoyennesGeneralesDeMetaMatiereDeLEleveAnnee(meta, 0, AClasse,
                                                                                                brute, moyenne);
  calcul.Arrondir(moyenne, FBaseXiVlm->ParametresBrevet()->GetArrondiGeneral());
  if (publiee) {
    utilitaire.CreerNote(noeud, u"MoyenneEleve", moyenne);
    utilitaire.CreerNote(noeud, u"MoyenneClasse", MoyenneClasse(meta, AEleve));
  }
  TypeNote note = cNoteNonNotee;
  if (publiee) note = Type_Note::EstNoteRenseignee(moyenne) ? moyenne : cNoteIndefinie;
  const TypePointsDiscipline points =
      PointsDiscipline(note, ARelation.Coefficient, calcul.BaremeParDefaut(), calcul.MoitieBaremeParDefaut(),
                       ARelation.Facultatif, ARelation.NonCalculee);
  if (points.AvecBaseNoteGlobale) {
    utilitaire.CreerLongNote(noeud, u"NoteGlobale", points.NoteGlobale);
    utilitaire.CreerLongNote(noeud, u"BaseNoteGlobale", points.BaseNoteGlobale);
  } else {
    utilitaire.CreerNote(noeud, u"NoteGlobale", static_cast<TypeNote>(points.NoteGlobale));
  }
  if (points.AvecBonus) utilitaire.CreerNote(noeud, u"Bonus", points.Bonus);
  if (publiee &&
      VlmAppreciationAnnuelle::ChercherAppreciationAnnuelle(meta, TNiveau::NumeroNiveauQuatriemeOuTroisieme(1)))
    FXmlDonnee->FAppreciationAnnuelle->CreerNoeud(
        noeud, u"Appreciation", OutilsCurseur::NumeroCourant(FBaseXiVlm->XiAppreciationAnnuelle()), -1, u"", false,
        true);
  else
    utilitaire.CreerNoeud(noeud, u"Appreciation", -1, u"");
  utilitaire.CreerBoolean(noeud, u"NonCalculee", ARelation.NonCalculee);
  utilitaire.CreerBoolean(noeud, u"Facultatif", ARelation.Facultatif);
  ATotal += points.Points;
  ABaseTotal += points.BasePoints;
}

TypeNote TRequeteHttpFicheBrevet::MoyenneClasse(uint32_t AMetaMatiere, uint32_t AEleve) const {
  const TRequetesCalculMoyenne& calcul = *FBaseXiVlm->RequetesCalculMoyenne();
  TXiService* services = FBaseXiVlm->XiService();
  TypeTableauDeNotes moyennes;
  for (const uint32_t matiere :
       TRelationMetaMatiereEleve::GetTableauMatiereDesRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(
           AMetaMatiere, AEleve, false)) {
    for (const uint32_t numero : TEleve::ListeServicesDansLaMatiereNumeroPourEleveNumero(matiere, AEleve)) {
      TypeService service;
      if (!services->TryLireArticle(numero, service) || service.GenreService != GS_Matiere) continue;
      uint32_t rang = 0;
      TypeNote nette = cNoteNonNotee;
      TypeNote brute = cNoteNonNotee;
      const uint32_t pere = services->NumeroServicePere(numero);
      // A class part stands for its group: the average of its parent in
      // the part's group.
      if (pere != 0 && pere != numero && service.NumeroGroupe != 0)
        ServiceTrv_RelationPeriodeNotationService::CalculerMoyennesGroupeServiceAnnee(
            service.NumeroGroupe, pere, 0, false, false, nullptr, rang, nette, brute);
      else if (service.NumeroClasse != 0)
        ServiceTrv_RelationPeriodeNotationService::CalculerMoyennesClasseDeClasseServiceAnnee(
            service.NumeroClasse, numero, 0, false, false, nullptr, rang, nette, brute);
      else
        ServiceTrv_RelationPeriodeNotationService::CalculerMoyennesGroupeServiceAnnee(
            service.NumeroGroupe, numero, 0, false, false, nullptr, rang, nette, brute);
      calcul.AjouterNote(nette, cNoteCoefficientNeutre, false, false, false, calcul.BaremeParDefaut(), false,
                         moyennes);
    }
  }
  return calcul.CalculerMoyenne(moyennes, false, cNoteCoefficientNeutre, cNoteCoefficientNeutre,
                                Type_Arrondi::TypeArrondi::PasDArrondi);
}

void TRequeteHttpFicheBrevet::AjouterInfos(const IXMLNode& APere, uint32_t AEleve) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const IXMLNode infos = utilitaire.CreerNoeud(APere, u"Infos", -1, u"");
  TypeEleve eleve;
  FBaseXiVlm->XiEleve()->LireArticle(AEleve, eleve);
  const uint32_t palier = FBaseXiVlm->XiPalier()->NumeroPalierP3();
  TypeInfosBrevetEleve brevet{};
  const uint32_t numeroBrevet = FBaseXiVlm->XiInfosBrevetEleve()->NumeroInfosBrevet(AEleve, palier);
  const bool avecBrevet =
      palier != 0 && numeroBrevet != 0 && FBaseXiVlm->XiInfosBrevetEleve()->TryLireArticle(numeroBrevet, brevet);
  utilitaire.CreerString(infos, u"EvaluationA2Regionale",
                         eleve.OptionLangueRegionaleA2 && avecBrevet
                             ? TexteEvaluationA2(brevet.EvaluationA2LangueRegionale)
                             : Chaine());
  TypeAvisChefDEtablissement avis;
  const bool avecAvis = avecBrevet && brevet.NumeroAvisChefDEtablissement != 0 &&
                        FBaseXiVlm->XiAvisChefDEtablissement()->TryLireArticle(brevet.NumeroAvisChefDEtablissement,
                                                                               avis);
  utilitaire.CreerString(infos, u"Avis", avecAvis ? avis.Libelle : Chaine());
  if (VlmAppreciationAnnuelle::ChercherAppreciationAnnuelle(0, TNiveau::NumeroNiveauQuatriemeOuTroisieme(1)))
    FXmlDonnee->FAppreciationAnnuelle->CreerNoeud(
        infos, u"Appreciation", OutilsCurseur::NumeroCourant(FBaseXiVlm->XiAppreciationAnnuelle()), -1, u"", false,
        true);
}

void TRequeteHttpFicheBrevet::AjouterPalier(const IXMLNode& APere, uint32_t AEleve) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TXiInfosBrevetEleve* infos = FBaseXiVlm->XiInfosBrevetEleve();
  TXiNiveauDAcquisition* niveaux = FBaseXiVlm->XiNiveauDAcquisition();
  const uint32_t palier = FBaseXiVlm->XiPalier()->NumeroPalierP3();
  if (palier == 0) return;
  const auto niveau = [&](const IXMLNode& ANoeud, uint32_t ANiveau) {
    FXmlDonnee->FNiveauDAcquisition->CreerNoeud(
        ANoeud, u"NiveauDAcquisition", ANiveau,
        static_cast<int32_t>(niveaux->OrigineCreationDeNiveau(ANiveau)) & 0x7F, u"", false, true);
  };
  const IXMLNode noeud = FXmlDonnee->FPalier->CreerNoeud(APere, u"Palier", palier, -1, cLibellePalier, false, true);
  TypeInfosBrevetEleve brevet{};
  const uint32_t numeroBrevet = infos->NumeroInfosBrevet(AEleve, palier);
  const bool avecBrevet = numeroBrevet != 0 && infos->TryLireArticle(numeroBrevet, brevet);
  if (avecBrevet && brevet.DateAttestationSocle != 0)
    utilitaire.CreerDateTime(noeud, u"DateAttestationSocle", brevet.DateAttestationSocle, true);
  niveau(noeud, avecBrevet ? brevet.NumeroNiveauDAcquisitionSocle : 0);
  // The pillars validated per service keep only the language service the
  // record names.
  const uint32_t serviceLangue = infos->NumeroServiceDInfos(AEleve, palier);
  TXiRelationElevePilierDeCompetence* validations = FBaseXiVlm->XiRelationElevePilierDeCompetence();
  const TypeListeCardinal numeros = validations->NumerosRelationsDElevePalier(AEleve, palier);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TypeRelationElevePilierDeCompetence validation;
    if (!validations->TryLireArticle(numeros.Element(i), validation)) continue;
    if (validation.NumeroService != 0 && validation.NumeroService != serviceLangue) continue;
    TypePilierDeCompetence pilier;
    if (!FBaseXiVlm->XiPilierDeCompetence()->TryLireArticle(validation.NumeroPilierDeCompetence, pilier)) continue;
    Chaine libelle = pilier.Libelle;
    if (validation.NumeroService != 0) libelle += u" - " + TService::StrLibelleMatiere(validation.NumeroService);
    const IXMLNode noeudPilier = FXmlDonnee->FPilierDeCompetence->CreerNoeud(
        noeud, u"Pilier", validation.NumeroPilierDeCompetence, -1, libelle, false, true);
    niveau(noeudPilier, validation.NumeroNiveauDAcquisition);
  }
}
