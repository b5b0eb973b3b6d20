#include "queries/RequetesVisu_ElementDossier.h"

#include "queries/OutilsVieScolaire.h"
#include "queries/RequetesVisu_AbsenceEleve.h"
#include "queries/RequetesVisu_Communication.h"
#include "queries/RequetesVisu_Punition.h"
#include "queries/RequetesVisu_Retard.h"
#include "queries/RequetesVisu_Sanction.h"
#include "queries/RessourcesRequetes.h"
#include "tables/common/ModeleTableTrv.h"
#include "tables/school-life/TableTrv_Communication.h"
#include "tables/school-life/TableTrv_Dispense.h"
#include "tables/school-life/TableTrv_ElementDossier.h"

MK_DEFINIR_CLASSE(TRequetesVisuElementDossier, TRequetesVisu, nullptr)

namespace {

// The colour of each kind of element (0x00BBGGRR).
int32_t ElementDossierCouleurDeGenre(TypeGenreElementDossier AGenre) {
  const auto rgb = [](int32_t ARouge, int32_t AVert, int32_t ABleu) { return ARouge | AVert << 8 | ABleu << 16; };
  switch (AGenre) {
    case GE_Absence:
      return rgb(245, 222, 179);
    case GE_Retard:
      return rgb(218, 222, 255);
    case GE_Dispense:
      return rgb(204, 255, 153);
    case GE_Punition:
      return rgb(255, 153, 51);
    case GE_Sanction:
      return rgb(255, 51, 51);
    case GE_Communication:
      return rgb(204, 255, 255);
  }
  return TRequetesVisuElementDossier::cCouleurElementInexistant;
}

Chaine ElementDossierLibelleDeGenre(TypeGenreElementDossier AGenre) {
  switch (AGenre) {
    case GE_Absence:
      return LoadResString(rsGenreElementDossierAbsence);
    case GE_Retard:
      return LoadResString(rsGenreElementDossierRetard);
    case GE_Dispense:
      return LoadResString(rsGenreElementDossierDispense);
    case GE_Punition:
      return LoadResString(rsGenreElementDossierPunition);
    case GE_Sanction:
      return LoadResString(rsGenreElementDossierSanction);
    case GE_Communication:
      return LoadResString(rsGenreElementDossierCommunication);
  }
  return {};
}

// APrefixe + ADate, or nothing when the element's target gave no date.
Chaine ElementDossierDatePrecedee(const TResourceString& APrefixe, const Chaine& ADate) {
  return ADate.empty() ? Chaine() : LoadResString(APrefixe) + ADate;
}

}  // namespace

TRequetesVisuElementDossier::TRequetesVisuElementDossier(
    TXiCommunication* ACommunications, TXiDispense* ADispenses, TXiElementDossier* AElementsDossier,
    TXiPunition* APunitions, TRequetesVisuAbsenceEleve* ARequetesVisuAbsenceEleve,
    TRequetesVisuCommunication* ARequetesVisuCommunication, TRequetesVisuPunition* ARequetesVisuPunition,
    TRequetesVisuRetard* ARequetesVisuRetard, TRequetesVisuSanction* ARequetesVisuSanction)
    : FCommunications(ACommunications),
      FDispenses(ADispenses),
      FElementsDossier(AElementsDossier),
      FPunitions(APunitions),
      FRequetesVisuAbsenceEleve(ARequetesVisuAbsenceEleve),
      FRequetesVisuCommunication(ARequetesVisuCommunication),
      FRequetesVisuPunition(ARequetesVisuPunition),
      FRequetesVisuRetard(ARequetesVisuRetard),
      FRequetesVisuSanction(ARequetesVisuSanction) {}

int32_t TRequetesVisuElementDossier::CouleurElement(uint32_t AElement) {
  const TypeElementDossier* element = RecordSiExiste(*FElementsDossier, AElement);
  return element != nullptr ? ElementDossierCouleurDeGenre(element->GenreElement) : cCouleurElementInexistant;
}

int32_t TRequetesVisuElementDossier::CouleurDeGenre(TypeGenreElementDossier AGenre) {
  return ElementDossierCouleurDeGenre(AGenre);
}

Chaine TRequetesVisuElementDossier::InitialeGenreElement(uint32_t AElement) {
  const TypeElementDossier* element = RecordSiExiste(*FElementsDossier, AElement);
  if (element == nullptr) return {};
  const Chaine libelle = ElementDossierLibelleDeGenre(element->GenreElement);
  return libelle.substr(0, 1);
}

Chaine TRequetesVisuElementDossier::LibelleElement(uint32_t AElement) {
  const TypeElementDossier* element = RecordSiExiste(*FElementsDossier, AElement);
  if (element == nullptr) return {};
  switch (element->GenreElement) {
    case GE_Absence:
    case GE_Retard:
    case GE_Dispense:
      return ElementDossierLibelleDeGenre(element->GenreElement);
    case GE_Punition:
      return FRequetesVisuPunition->NaturePunition(element->NumeroElement);
    case GE_Sanction:
      return FRequetesVisuSanction->NatureSanction(element->NumeroElement);
    case GE_Communication:
      return FRequetesVisuCommunication->MediaCommunication(element->NumeroElement);
  }
  return {};
}

Chaine TRequetesVisuElementDossier::DetailElement(uint32_t AElement) {
  const TypeElementDossier* element = RecordSiExiste(*FElementsDossier, AElement);
  if (element == nullptr) return {};
  Chaine detail;
  switch (element->GenreElement) {
    case GE_Dispense:
      FDispenses->CommentaireDeDispense(element->NumeroElement, detail);
      break;
    case GE_Punition:
      detail = FRequetesVisuPunition->CirconstancePunition(element->NumeroElement);
      break;
    case GE_Sanction:
      detail = FRequetesVisuSanction->CommentaireSanction(element->NumeroElement, true);
      break;
    case GE_Communication:
      detail = FRequetesVisuCommunication->CommentaireCommunication(element->NumeroElement);
      break;
    case GE_Absence:
    case GE_Retard:
      break;
  }
  return detail;
}

Chaine TRequetesVisuElementDossier::ChaineDateElement(uint32_t AElement) {
  const TypeElementDossier* element = RecordSiExiste(*FElementsDossier, AElement);
  if (element == nullptr) return {};
  const uint32_t numero = element->NumeroElement;
  switch (element->GenreElement) {
    case GE_Absence: {
      const Chaine debut = FRequetesVisuAbsenceEleve->DateDebutAbsence(numero);
      if (debut.empty()) return {};
      return LoadResString(rsDateElementDossierDu) + debut + LoadResString(rsDateElementDossierAu) +
             FRequetesVisuAbsenceEleve->DateFinAbsence(numero);
    }
    case GE_Retard:
      return FRequetesVisuRetard->DateRetard(numero, false);
    case GE_Dispense: {
      const TypeDispense* dispense = RecordSiExiste(*FDispenses, numero);
      if (dispense == nullptr) return {};
      return LoadResString(rsDateElementDossierDu) + vie_scolaire::TexteDate(dispense->DateDebut) +
             LoadResString(rsDateElementDossierAu) + vie_scolaire::TexteDate(dispense->DateFin);
    }
    case GE_Punition:
      return ElementDossierDatePrecedee(rsDateElementDossierLe, FRequetesVisuPunition->DateDemandePunition(numero));
    case GE_Sanction:
      return ElementDossierDatePrecedee(rsDateElementDossierLe, FRequetesVisuSanction->DateDemandeSanction(numero));
    case GE_Communication:
      return ElementDossierDatePrecedee(rsDateElementDossierLe,
                                        FRequetesVisuCommunication->DateCommunication(numero));
  }
  return {};
}

Chaine TRequetesVisuElementDossier::InterlocuteurElement(uint32_t AElement) {
  const TypeElementDossier* element = RecordSiExiste(*FElementsDossier, AElement);
  if (element == nullptr || element->GenreElement != GE_Communication) return {};
  return FRequetesVisuCommunication->InterlocuteurCommunication(element->NumeroElement);
}

bool TRequetesVisuElementDossier::EstReponseCourrier(uint32_t AElement) {
  const TypeElementDossier* element = RecordSiExiste(*FElementsDossier, AElement);
  return element != nullptr && element->GenreElement == GE_Communication &&
         FCommunications->EstMediaHorsEnvoi(element->NumeroElement);
}
