#include "pages/VlmRequeteHttpDossiers.h"

#include <array>
#include <vector>

#include "base/BaseXiVlm.h"
#include "domain/VlmCommunication.h"
#include "domain/VlmDispense.h"
#include "domain/VlmDossier.h"
#include "domain/VlmPeriodeNotation.h"
#include "foundation/TypeEnsemble.h"
#include "pages/ListeUtilitaires.h"
#include "pages/RessourcesDossiersEtListes.h"
#include "pages/VlmUtilitaireHttpAbsence.h"
#include "platform/Conversions.h"
#include "queries/RequetesVisu_ElementDossier.h"
#include "queries/Requetes_AbsenceEleve.h"
#include "queries/Requetes_Autorisation.h"
#include "queries/Requetes_ElementDossier.h"
#include "queries/Requetes_Eleve.h"
#include "queries/Requetes_EquipePedagogique.h"
#include "queries/Requetes_Retard.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_Sanction.h"
#include "web/HttpRessource.h"
#include "web/TypeGenreEspace.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpDossiers, TRequeteHttpConsultation, nullptr)

namespace {

// The order in which the year's counts are written.
constexpr std::array<TypeGenreElementDossier, 6> cOrdreGenres = {GE_Absence,  GE_Retard,   GE_Communication,
                                                                 GE_Dispense, GE_Punition, GE_Sanction};

// The lower 7 bits of a medium's origin, as the pages write it.
int32_t GenreNature(TXiMedia* AMedias, uint32_t AMedia) {
  return static_cast<int32_t>(AMedias->OrigineCreationDeMedia(AMedia)) & 0x7F;
}

// A pupil's events of one kind over the year (the files page's counts).
struct TypeEvenementsDeGenre {
  std::vector<uint32_t> Numeros;
  int32_t Nombre = 0;
};

std::vector<uint32_t> VersVecteur(const TCardinalDynArray& ANumeros) {
  return std::vector<uint32_t>(ANumeros.begin(), ANumeros.end());
}

TypeEvenementsDeGenre EvenementsDeGenre(TBaseXiVlm* ABase, TypeGenreElementDossier AGenre, uint32_t AEleve,
                                        bool AAvecNumeros) {
  const TParametresAnnee& annee = *ABase->ParametresAnnee();
  const TDateTime debut = annee.GetPremiereDate();
  const TDateTime fin = annee.GetDerniereDate();
  TypeEvenementsDeGenre evenements;
  switch (AGenre) {
    case GE_Absence:
      evenements.Numeros = VersVecteur(ABase->RequetesAbsenceEleve()->AbsencesDEleveEntreDates(AEleve, debut, fin));
      break;
    case GE_Retard:
      evenements.Numeros = VersVecteur(ABase->RequetesRetard()->RetardsDEleveEntreDates(AEleve, debut, fin));
      break;
    case GE_Dispense:
      evenements.Nombre = TDispense::NombreDispenseCoursDEleveSurLaPeriode(AEleve, debut, fin);
      return evenements;
    case GE_Punition:
      if (!AAvecNumeros) {
        evenements.Nombre = ABase->XiPunition()->NombrePunitionsDEleveEntreDates(AEleve, debut, fin);
        return evenements;
      }
      evenements.Numeros = VersVecteur(ABase->XiPunition()->NumerosPunitionsDEleveEntreDates(AEleve, debut, fin));
      break;
    case GE_Sanction:
      evenements.Nombre = ABase->XiSanction()->NombreSanctionsDEleveEntreDates(AEleve, debut, fin);
      return evenements;
    case GE_Communication: {
      TypeListeCardinal communications;
      TCommunication::ListeCommunicationsDEleve(AEleve, false, communications);
      for (int32_t i = 0; i < communications.Count(); ++i) evenements.Numeros.push_back(communications.Element(i));
      break;
    }
  }
  evenements.Nombre = static_cast<int32_t>(evenements.Numeros.size());
  return evenements;
}

}  // namespace

bool VlmRequeteHttpDossiers::ProfesseurVoitDossiersDEleve(TBaseXiVlm* ABase, uint32_t AProfesseur, uint32_t AEleve) {
  if (AEleve == 0 || !ABase->RequetesAutorisation()->ProfesseurAccesDossierVieScolaire(AProfesseur)) return false;
  TypeEnsembleCardinal equipe;
  ABase->RequetesEquipePedagogique()->EquipeDEleve(AEleve, ABase->ParametresAnnee()->GetDomaineAnnee(), false, false, 0,
                                                   nullptr, equipe);
  return equipe.Contient(AProfesseur);
}

void TRequeteHttpDossiers::Traiter(TypeParametresHttpConsultation& AParametres) {
  const IXMLNode& parametres = AParametres.NoeudParametres;
  const uint32_t eleve = XmlLecture::Article(*FXmlDonnee->FEleve, parametres, u"Eleve").value_or(0);
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const bool espaceProfesseur = AParametres.GenreEspace == Espace_Professeur;

  // Given back whatever happens below.
  VlmPeriodeNotation::TGardeSelection selection;
  if (espaceProfesseur) {
    const uint32_t professeur = AParametres.NumeroUtilisateur;
    if (!VlmRequeteHttpDossiers::ProfesseurVoitDossiersDEleve(FBaseXiVlm, professeur, eleve)) return;
    TRequetesAutorisation* autorisations = FBaseXiVlm->RequetesAutorisation();
    uint32_t periode = 0;
    TypeChoixNotation choix = TypeChoixNotation::TousLesDevoirs;
    FXmlDonnee->FPeriodeNotation->GetNumeroEtGenre(periode, choix, parametres, u"Periode");
    VlmPeriodeNotation::SelectionnerPeriode(choix, periode);
    utilitaire.CreerBoolean(AParametres.Noeud, u"Creer", autorisations->ProfesseurCreerDossierVieScolaire(professeur));
    utilitaire.CreerBoolean(AParametres.Noeud, u"Modifier",
                            autorisations->ProfesseurModifierDossierVieScolaire(professeur));
    utilitaire.CreerBoolean(AParametres.Noeud, u"CreerMotif",
                            autorisations->ProfesseurCreerMotifDossierVieScolaire(professeur));
  } else {
    VlmPeriodeNotation::SelectionnerPeriode(TypeChoixNotation::AnneeComplete, 0);
  }
  const TypePeriodeNotationCalcul& periode = VlmPeriodeNotation::PeriodeNotationCalcul();
  const int32_t nombreDossiers =
      AjouterDossiers(AParametres, eleve, periode.DateDebutNotation, periode.DateFinNotation);
  AjouterGenres(AParametres, eleve);
  if (nombreDossiers == 0)
    utilitaire.CreerString(AParametres.Noeud, u"Message",
                           LoadResString(espaceProfesseur ? VlmHttpAucunDossierSurPeriode : VlmHttpAucunDossierPublie));
}

int32_t TRequeteHttpDossiers::AjouterDossiers(const TypeParametresHttpConsultation& AParametres, uint32_t AEleve,
                                              TDateTime ADebut, TDateTime AFin) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const bool espaceProfesseur = AParametres.GenreEspace == Espace_Professeur;
  const IXMLNode liste = utilitaire.CreerNoeud(AParametres.Noeud, u"ListeDossiers", -1, u"");
  // Behaviour files older than twelve months to the minute are gone.
  const TDateTime limiteComportement = IncMonth(Now(), -12);
  const TypeListeCardinal dossiers = TDossier::ListeDossiersDEleve(AEleve, ADebut, AFin);
  int32_t nombre = 0;
  for (int32_t i = 0; i < dossiers.Count(); ++i) {
    const uint32_t numero = dossiers.Element(i);
    TypeDossier dossier;
    if (!FBaseXiVlm->XiDossier()->TryLireArticle(numero, dossier)) continue;
    if (!dossier.PublicationWeb && !espaceProfesseur) continue;
    if (dossier.GenreCategorieDossier == CD_Comportement && dossier.DateDossier <= limiteComportement) continue;
    ++nombre;
    const IXMLNode noeud = FXmlDonnee->FDossier->CreerNoeud(liste, u"Dossier", numero, dossier.GenreCategorieDossier,
                                                            TDossier::StrGenreCategorieDossier(numero), true, true);
    utilitaire.CreerString(noeud, u"Commentaire", TDossier::StrCommentaire(numero));
    utilitaire.CreerColor(noeud, u"Couleur", TDossier::GetCouleurCategorieDossier(numero));
    utilitaire.CreerBoolean(noeud, u"Publie", dossier.PublicationWeb);
    utilitaire.CreerDateTime(noeud, u"Date", dossier.DateDossier, true);
    FXmlDonnee->FObjetDossier->CreerNoeud(noeud, u"Motif", dossier.NumeroObjetDossier, -1, u"", false, true);
    FXmlDonnee->FPersonnel->CreerNoeud(noeud, u"RespAdmin", dossier.NumeroPersonnel, -1, u"", true, true);
    FXmlDonnee->FProfesseur->CreerNoeud(noeud, u"Professeur", dossier.NumeroProfesseur, -1, u"", true, true);
    FXmlDonnee->FLieuDossier->CreerNoeud(noeud, u"Lieu", dossier.NumeroLieuDossier, -1, u"", false, true);
    FXmlDonnee->FActeurDossier->CreerNoeud(noeud, u"Victime", dossier.NumeroVictime, -1, u"", true, true);
    FXmlDonnee->FActeurDossier->CreerNoeud(noeud, u"Temoin", dossier.NumeroTemoin, -1, u"", true, true);

    TXiElementDossier* elements = FBaseXiVlm->XiElementDossier();
    for (const uint32_t element : elements->NumerosElementsDeDossier(numero)) {
      TypeElementDossier ligne;
      if (!elements->TryLireArticle(element, ligne)) continue;
      if (!ligne.PublicationWeb && !espaceProfesseur) continue;
      AjouterElement(noeud, element, ligne);
    }
  }
  return nombre;
}

void TRequeteHttpDossiers::AjouterElement(const IXMLNode& ADossier, uint32_t AElement,
                                          const TypeElementDossier& ALigne) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TRequetesVisuElementDossier* visu = FBaseXiVlm->RequetesVisuElementDossier();
  TRequetesElementDossier* requetes = FBaseXiVlm->RequetesElementDossier();
  const Chaine libelle = visu->LibelleElement(AElement);
  const IXMLNode noeud = FXmlDonnee->FElementDossier->CreerNoeud(ADossier, u"ElementDossier", AElement,
                                                                 ALigne.GenreElement, libelle, false, true);
  utilitaire.CreerString(noeud, u"Commentaire", visu->DetailElement(AElement));
  utilitaire.CreerString(noeud, u"Genre", visu->InitialeGenreElement(AElement));
  utilitaire.CreerColor(noeud, u"Couleur", visu->CouleurElement(AElement));
  utilitaire.CreerDateTime(noeud, u"Date", requetes->DateElement(ALigne), true);
  utilitaire.CreerString(noeud, u"ChaineDate", visu->ChaineDateElement(AElement));
  FXmlDonnee->FProfesseur->CreerNoeud(noeud, u"Professeur", requetes->ProfesseurElement(ALigne), -1, u"", true, true);
  FXmlDonnee->FPersonnel->CreerNoeud(noeud, u"RespAdmin", requetes->PersonnelElement(ALigne), -1, u"", true, true);
  utilitaire.CreerString(noeud, u"Interlocuteur", visu->InterlocuteurElement(AElement));
  utilitaire.CreerBoolean(noeud, u"EstReponseCourrier", visu->EstReponseCourrier(AElement));
  utilitaire.CreerBoolean(noeud, u"Publie", ALigne.PublicationWeb);

  const IXMLNode evenement = FXmlDonnee->CreerNoeudParGenre(
      noeud, u"Element", ALigne.NumeroElement, THttpRessource::GenreElementDossierToHttpRessource(ALigne.GenreElement),
      libelle, false, true);
  if (!evenement) return;
  if (ALigne.GenreElement == GE_Punition)
    utilitaire.CreerBoolean(evenement, u"NecessiteLaCreationDUnDossier",
                            FBaseXiVlm->XiPunition()->DossierObligatoire(ALigne.NumeroElement));
  const uint32_t media = requetes->MediaElement(ALigne);
  FXmlDonnee->FMedia->CreerNoeud(evenement, u"Nature", media, GenreNature(FBaseXiVlm->XiMedia(), media), u"", false,
                                 true);
}

void TRequeteHttpDossiers::AjouterGenres(const TypeParametresHttpConsultation& AParametres, uint32_t AEleve) const {
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  const bool avecDetail = AParametres.GenreEspace == Espace_Professeur;
  const IXMLNode liste = utilitaire.CreerNoeud(AParametres.Noeud, u"ListeGenres", -1, u"");

  // The pupils of his last class of the year, for the class's averages.
  TypeEnsembleCardinal camarades;
  if (avecDetail) {
    const TParametresAnnee& annee = *FBaseXiVlm->ParametresAnnee();
    const uint32_t classe = FBaseXiVlm->RequetesEleve()->DerniereClasseDEleveSurAnnee(AEleve);
    if (classe != 0)
      FBaseXiVlm->RequetesEleve()->ElevesDeClasse(classe, camarades, annee.GetPremiereDate(), annee.GetDerniereDate());
  }

  for (const TypeGenreElementDossier genre : cOrdreGenres) {
    const TypeEvenementsDeGenre evenements = EvenementsDeGenre(FBaseXiVlm, genre, AEleve, avecDetail);
    const Chaine singulier = LoadResString(*VlmHttpGenresElementDossierSingulier[genre]);
    const IXMLNode noeud = utilitaire.CreerNoeud(liste, u"Genre", genre, singulier);
    const Chaine libelle =
        evenements.Nombre <= 1 ? singulier : LoadResString(*VlmHttpGenresElementDossierPluriel[genre]);
    utilitaire.CreerString(noeud, u"LibelleDetail", IntToStr(evenements.Nombre) + u" " + libelle);
    utilitaire.CreerCardinal(noeud, u"Nombre", static_cast<uint32_t>(evenements.Nombre));
    utilitaire.CreerColor(noeud, u"Couleur", TRequetesVisuElementDossier::CouleurDeGenre(genre));
    if (!avecDetail || evenements.Nombre == 0) continue;

    const IXMLNode detail = utilitaire.CreerNoeud(noeud, u"Detail", -1, u"");
    TUtilitaireHttpAbsence& absences = *FUtilitaires->UtilitaireAbsence();
    std::vector<uint32_t> comptesParMatiere;
    for (const uint32_t numero : evenements.Numeros) {
      switch (genre) {
        case GE_Absence: absences.AjouterAbsence(AParametres, detail, &comptesParMatiere, true, false, numero); break;
        case GE_Retard: absences.AjouterRetard(AParametres, detail, numero); break;
        case GE_Punition: absences.AjouterPunition(detail, numero); break;
        case GE_Communication: AjouterCommunication(detail, numero); break;
        default: break;
      }
    }
    // Exemptions and sanctions have no class average.
    int64_t somme = 0;
    if (genre != GE_Dispense && genre != GE_Sanction)
      for (int32_t i = 0; i < camarades.Count(); ++i)
        somme += EvenementsDeGenre(FBaseXiVlm, genre, camarades.Element(i), false).Nombre;
    const uint32_t moyenne =
        camarades.Count() == 0 ? 0 : static_cast<uint32_t>(Round(static_cast<double>(somme) / camarades.Count()));
    utilitaire.CreerCardinal(noeud, u"MoyenneClasse", moyenne);
  }
}

void TRequeteHttpDossiers::AjouterCommunication(const IXMLNode& APere, uint32_t ACommunication) const {
  TypeCommunication communication;
  if (!FBaseXiVlm->XiCommunication()->TryLireArticle(ACommunication, communication)) return;
  const TXmlUtilitaireVlm& utilitaire = *FXmlDonnee->Utilitaire();
  TXiMedia* medias = FBaseXiVlm->XiMedia();
  const IXMLNode noeud =
      FXmlDonnee->FCommunication->CreerNoeud(APere, u"Communication", ACommunication, -1, u"", false, true);
  const IXMLNode nature = FXmlDonnee->FMedia->CreerNoeud(
      noeud, u"Nature", communication.NumeroMedia, GenreNature(medias, communication.NumeroMedia), u"", false, true);
  Chaine code;
  medias->CodeDeMedia(communication.NumeroMedia, code);
  utilitaire.CreerString(nature, u"Code", code);
  utilitaire.CreerBoolean(noeud, u"EstReponse", FBaseXiVlm->XiCommunication()->EstMediaHorsEnvoi(ACommunication));
  utilitaire.CreerString(noeud, u"Interlocuteur", communication.Interlocuteur);
  utilitaire.CreerDateTime(noeud, u"Date", communication.Date, true);
}
