#include "services/school-life/ImplServiceTrv_Dossier.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/ResultatOperationTableau.h"
#include "link/ResultatsServices.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "queries/Requetes_Places.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/framework/JournalServices.h"
#include "services/interfaces/ServiceTrv_Communication.h"
#include "services/interfaces/ServiceTrv_ElementDossier.h"
#include "services/interfaces/ServiceTrv_Punition.h"
#include "services/interfaces/ServiceTrv_Sanction.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_Dossier.h"
#include "tables/school-life/TableTrv_ElementDossier.h"
#include "tables/school-life/TableTrv_ObjetDossier.h"
#include "tables/school-life/TableTrv_Punition.h"
#include "tables/school-life/TableTrv_Retard.h"
#include "tables/school-life/TableTrv_Sanction.h"

MK_DEFINIR_CADRE_SERVICE(TServiceDossier, IServiceDossier, DescriptionServiceDossier, cMasqueClientsTrvEtVlm)

namespace {

const TResourceString rsElementDossierNonPublie{
    "services.ElementDossierNonPublie",
    u"Publication des éléments du dossier (ident %d) : l'élément (ident %d) n'a pas été modifié"};
const TResourceString rsGenreElementDossierInconnu{"services.GenreElementDossierInconnu",
                                                   u"Genre d'élément de dossier inconnu (%d)"};
const TResourceString rsDossierComportementNonPurge{
    "services.DossierComportementNonPurge",
    u"Suppression des dossiers de comportement de plus d'un an : le dossier (ident %d) n'a pas été supprimé"};

// The ident of a row for the journal: its number's ident, or the number
// itself when the row is gone.
int64_t IdentJournal(TXiClientServeur_& ATable, uint32_t ANumero) {
  const uint32_t ident = ATable.GetIdentDeNumero(ANumero);
  return ident != 0 ? ident : ANumero;
}

}  // namespace

TXiDossier& TServiceDossier::Xi() const { return *BaseTrv().XiDossier(); }

bool TServiceDossier::LireEvenement(TypeGenreElementDossier AGenre, uint32_t ANumero, uint32_t& AEleve,
                                    TDateTime& ADate) const {
  TBaseXiTrv& base = BaseTrv();
  switch (AGenre) {
    case GE_Absence: {
      base.XiAbsenceEleve()->VerifierArticleExiste(ANumero, false);
      TypeAbsenceEleve absence;
      base.XiAbsenceEleve()->LireArticle(ANumero, absence);
      AEleve = absence.NumeroEleve;
      ADate = base.RequetesPlaces()->DateDePlace(absence.PlaceDebut);
      return true;
    }
    case GE_Retard: {
      base.XiRetard()->VerifierArticleExiste(ANumero, false);
      TypeRetard retard;
      base.XiRetard()->LireArticle(ANumero, retard);
      AEleve = retard.NumeroEleve;
      ADate = base.RequetesPlaces()->DateDePlace(retard.Place);
      return true;
    }
    case GE_Dispense: {
      base.XiDispense()->VerifierArticleExiste(ANumero, false);
      TypeDispense dispense;
      base.XiDispense()->LireArticle(ANumero, dispense);
      AEleve = dispense.NumeroEleve;
      ADate = dispense.DateDebut;
      return true;
    }
    case GE_Communication: {
      base.XiCommunication()->VerifierArticleExiste(ANumero, false);
      TypeCommunication communication;
      base.XiCommunication()->LireArticle(ANumero, communication);
      AEleve = communication.NumeroEleve;
      ADate = communication.Date;
      return true;
    }
    case GE_Punition:
    case GE_Sanction: return false;
  }
  return false;
}

void TServiceDossier::CreerSurModele(TypeDossier& ADossier, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ADossier);
}

void TServiceDossier::CreerPourElementDeGenre(TypeGenreElementDossier AGenreElementDossier,
                                              uint32_t ANumeroElementDossier, uint32_t ANumeroObjetDossier,
                                              uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  DansTransaction([&] {
    base.XiObjetDossier()->VerifierArticleExiste(ANumeroObjetDossier, false);
    TypeDossier dossier;
    Xi().InitialiserArticle(dossier);
    switch (AGenreElementDossier) {
      case GE_Punition: {
        base.XiPunition()->VerifierArticleExiste(ANumeroElementDossier, false);
        TypePunition punition;
        base.XiPunition()->LireArticle(ANumeroElementDossier, punition);
        dossier.GenreCategorieDossier = CD_Comportement;
        dossier.NumeroEleve = punition.NumeroEleve;
        // The punishment's own object, not the one given (which must exist
        // all the same).
        dossier.NumeroObjetDossier = punition.NumeroObjetDossier;
        dossier.DateDossier = punition.DateDemande;
        break;
      }
      case GE_Sanction: {
        base.XiSanction()->VerifierArticleExiste(ANumeroElementDossier, false);
        TypeSanction sanction;
        base.XiSanction()->LireArticle(ANumeroElementDossier, sanction);
        TypeObjetDossier objet;
        base.XiObjetDossier()->LireArticle(ANumeroObjetDossier, objet);
        dossier.GenreCategorieDossier = objet.GenreCategorieDossier;
        dossier.NumeroEleve = sanction.NumeroEleve;
        dossier.NumeroObjetDossier = ANumeroObjetDossier;
        dossier.DateDossier = sanction.DateDemande;
        break;
      }
      default: {
        // An absence, a lateness, an exemption or a communication: a file
        // needs a pupil and an incident object, which the table's defaults
        // leave empty; it takes, as a sanction's does, the given object and
        // its category, the event's pupil and the event's day.
        uint32_t eleve = 0;
        TDateTime date = 0;
        if (!LireEvenement(AGenreElementDossier, ANumeroElementDossier, eleve, date))
          throw EArgumentInvalide(
              Format(LoadResString(rsGenreElementDossierInconnu), {static_cast<int64_t>(AGenreElementDossier)}));
        TypeObjetDossier objet;
        base.XiObjetDossier()->LireArticle(ANumeroObjetDossier, objet);
        dossier.GenreCategorieDossier = objet.GenreCategorieDossier;
        dossier.NumeroEleve = eleve;
        dossier.NumeroObjetDossier = ANumeroObjetDossier;
        dossier.DateDossier = date;
        break;
      }
    }
    dossier.Deploye = Boolean(true);
    dossier.NumeroProfesseur = ANumeroProfesseur;
    ANumeroCree = Creation(Xi(), dossier);
    TypeElementDossier element;
    base.XiElementDossier()->InitialiserArticle(element);
    element.NumeroDossier = ANumeroCree;
    element.GenreElement = AGenreElementDossier;
    element.NumeroElement = ANumeroElementDossier;
    element.PublicationWeb = Boolean(false);
    uint32_t numeroElement = 0;
    Service<IServiceElementDossier>()->CreerSurModele(element, numeroElement);
  });
}

void TServiceDossier::Modifier(uint32_t ANumeroDossier, TypeDossier& ADossier) {
  RemplacementSurModele(Xi(), ANumeroDossier, ADossier);
}

void TServiceDossier::ModifierPublicationWeb(uint32_t ANumeroDossier, bool AEstPublie,
                                             bool APublierLesElementsDuDossier) {
  ModificationChampSansControle(Xi(), ANumeroDossier, &TypeDossier::PublicationWeb, Boolean(AEstPublie));
  if (!APublierLesElementsDuDossier) return;
  TXiElementDossier& elements = *BaseTrv().XiElementDossier();
  const IPtr<IResultat> resultat = Service<IServiceElementDossier>()->ModifierPublicationWebTableau(
      elements.NumerosElementsDeDossier(ANumeroDossier), AEstPublie, OOT_ContinuerSiErreur);
  const int64_t identDossier = IdentJournal(Xi(), ANumeroDossier);
  JournaliserEchecsTableau(resultat, elements, [&](int64_t AIdentElement) {
    return Format(LoadResString(rsElementDossierNonPublie), {identDossier, AIdentElement});
  });
}

IPtr<IResultat> TServiceDossier::ModifierDeployeTableau(TOpenArray<uint32_t> ATableauDossiers, bool ADeploye,
                                                        TypeOptionOperationTableau AOption) {
  IPtr<IResultat> resultat;
  DansTransaction([&] {
    resultat = OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauDossiers, AOption,
                                [&](uint32_t ANumero) { ModifierDeploye(ANumero, ADeploye); });
  });
  return resultat;
}

void TServiceDossier::Supprimer(uint32_t ANumeroDossier) {
  TBaseXiTrv& base = BaseTrv();
  TXiElementDossier& elements = *base.XiElementDossier();
  SuppressionEnCascade(Xi(), ANumeroDossier, Controle::Existence, [&] {
    std::vector<uint32_t> punitions;
    std::vector<uint32_t> sanctions;
    std::vector<uint32_t> communications;
    std::vector<uint32_t> elementsASupprimer;
    for (const uint32_t numero : elements.NumerosElementsDeDossier(ANumeroDossier)) {
      TypeElementDossier element;
      elements.LireArticle(numero, element);
      const uint32_t evenement = element.NumeroElement;
      // An event goes with the file only when no other element, of this file
      // or another, names it.
      if (evenement != 0 && elements.NumerosElementsDElement(evenement, element.GenreElement).Length() == 1) {
        switch (element.GenreElement) {
          case GE_Punition:
            if (base.XiPunition()->DossierObligatoire(evenement)) punitions.push_back(evenement);
            break;
          case GE_Sanction:
            if (base.XiSanction()->ArticleExiste(evenement)) sanctions.push_back(evenement);
            break;
          case GE_Communication:
            if (base.XiCommunication()->ArticleExiste(evenement)) communications.push_back(evenement);
            break;
          default: break;
        }
      }
      elementsASupprimer.push_back(numero);
    }
    if (!elementsASupprimer.empty())
      Service<IServiceElementDossier>()->SupprimerTableau(elementsASupprimer, OOT_AnnulerSiErreur);
    if (!punitions.empty()) Service<IServicePunition>()->SupprimerTableau(punitions, OOT_AnnulerSiErreur);
    if (!sanctions.empty()) Service<IServiceSanction>()->SupprimerTableau(sanctions, OOT_AnnulerSiErreur);
    if (!communications.empty())
      Service<IServiceCommunication>()->SupprimerTableau(communications, OOT_AnnulerSiErreur);
    // The events' own deletions may have left elements of this file (or
    // added some): whatever is left goes before the file.
    Service<IServiceElementDossier>()->SupprimerTableau(elements.NumerosElementsDeDossier(ANumeroDossier),
                                                        OOT_AnnulerSiErreur);
  });
}

void TServiceDossier::SupprimerDossiersComportementDePlusDUnAn() {
  const TCardinalDynArray dossiers = Xi().NumerosDossiersComportementDePlusDUnAn();
  if (dossiers.Length() == 0) return;
  const IPtr<IResultat> resultat = SupprimerTableau(dossiers, OOT_ContinuerSiErreur);
  JournaliserEchecsTableau(resultat, Xi(), [](int64_t AIdentDossier) {
    return Format(LoadResString(rsDossierComportementNonPurge), {AIdentDossier});
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Dossier_Operations.inc"
