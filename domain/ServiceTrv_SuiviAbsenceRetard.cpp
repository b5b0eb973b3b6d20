#include "domain/ServiceTrv_SuiviAbsenceRetard.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "domain/AppelService.h"
#include "domain/OutilsAbsences.h"
#include "domain/OutilsCurseur.h"
#include "domain/VlmSituation.h"
#include "services/interfaces/ServiceTrv_SuiviAbsenceRetard.h"
#include "tables/communication/TableCP_LettreType.h"
#include "tables/school-life/TableTrv_AbsenceEleve.h"
#include "tables/school-life/TableTrv_AbsenceInternat.h"
#include "tables/school-life/TableTrv_AbsenceRepas.h"
#include "tables/communication/TableTrv_LettreType.h"
#include "tables/school-life/TableTrv_Media.h"
#include "tables/school-life/TableTrv_Retard.h"

using AppelService::Appeler;
using AppelService::ListeServicesCourante;

namespace ServiceTrv_SuiviAbsenceRetard {

namespace {

// The recipients' kind of templates that are not sent to guardians.
constexpr int32_t cGenreDestinataireHorsResponsables = 4;

TXiCourant* TableDeGenre(TBaseXiTrv& ABase, TypeGenreAbsenceRetard AGenre) {
  switch (AGenre) {
    case GAR_Absence: return ABase.XiAbsenceEleve();
    case GAR_Retard: return ABase.XiRetard();
    case GAR_AbsenceRepas: return ABase.XiAbsenceRepas();
    case GAR_AbsenceInternat: return ABase.XiAbsenceInternat();
  }
  return nullptr;
}

bool PourChaqueSuiviDElement(TypeGenreAbsenceRetard AGenre, uint32_t AElement, const TypeFonctionParcours& ARoutine) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TCardinalDynArray numeros;
  if (AElement != 0) base.XiSuiviAbsenceRetard()->NumerosSuivisDElement(AElement, AGenre, numeros);
  return OutilsAbsences::PourChaque(base.XiSuiviAbsenceRetard(), numeros, ARoutine);
}

bool PourChaqueSuiviDeLElementCourant(TypeGenreAbsenceRetard AGenre, const TypeFonctionParcours& ARoutine) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  return PourChaqueSuiviDElement(AGenre, OutilsCurseur::NumeroCourant(TableDeGenre(base, AGenre)), ARoutine);
}

// The follow-ups of the element, with its cursor on it (a missing element
// has none); the element's cursor is put back.
bool PourChaqueSuiviDeLElement(TypeGenreAbsenceRetard AGenre, uint32_t ANumero, const TypeFonctionParcours& ARoutine) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TXiCourant* table = TableDeGenre(base, AGenre);
  TGardeCurseur garde(table);
  if (!table->GestionCourant()->Acceder(ANumero)) return false;
  return PourChaqueSuiviDeLElementCourant(AGenre, ARoutine);
}

const TypeSuiviAbsenceRetard& SuiviCourant(TBaseXiTrv& ABase) {
  return ABase.XiSuiviAbsenceRetard()->GestionCourant()->Contenu;
}

}  // namespace

bool CreerEtAcceder(TypeSuiviAbsenceRetard& ASuivi) {
  uint32_t cree = 0;
  if (!Appeler(ListeServicesCourante(), ServiceSuiviAbsenceRetard, u"ServiceTrv_SuiviAbsenceRetard.CreerEtAcceder",
               [&](IServiceSuiviAbsenceRetard& S) { S.Creer(ASuivi, cree); }))
    return false;
  return OutilsAbsences::BaseCourante().XiSuiviAbsenceRetard()->GestionCourant()->Acceder(cree);
}

bool Supprimer(uint32_t ANumero) {
  return Appeler(ListeServicesCourante(), ServiceSuiviAbsenceRetard, u"ServiceTrv_SuiviAbsenceRetard.Supprimer",
                 [&](IServiceSuiviAbsenceRetard& S) { S.Supprimer(ANumero); });
}

bool SupprimerCourant() {
  return Supprimer(OutilsCurseur::NumeroCourant(OutilsAbsences::BaseCourante().XiSuiviAbsenceRetard()));
}

bool PourChaqueSuivi(const TypeFonctionParcours& ARoutine) {
  TXiSuiviAbsenceRetard* suivis = OutilsAbsences::BaseCourante().XiSuiviAbsenceRetard();
  std::vector<uint32_t> numeros;
  for (uint32_t n = 1; n <= suivis->PlusGrandNumero(); ++n)
    if (suivis->ArticleExiste(n)) numeros.push_back(n);
  return OutilsAbsences::PourChaque(suivis, numeros, ARoutine);
}

bool PourChaqueSuiviDeLAbsenceCourante(const TypeFonctionParcours& ARoutine) {
  return PourChaqueSuiviDeLElementCourant(GAR_Absence, ARoutine);
}
bool PourChaqueSuiviDuRetardCourant(const TypeFonctionParcours& ARoutine) {
  return PourChaqueSuiviDeLElementCourant(GAR_Retard, ARoutine);
}
bool PourChaqueSuiviDeLAbsenceRepasCourante(const TypeFonctionParcours& ARoutine) {
  return PourChaqueSuiviDeLElementCourant(GAR_AbsenceRepas, ARoutine);
}
bool PourChaqueSuiviDeLAbsenceInternatCourante(const TypeFonctionParcours& ARoutine) {
  return PourChaqueSuiviDeLElementCourant(GAR_AbsenceInternat, ARoutine);
}

int32_t NombreLettresEnvoyees(TypeGenreAbsenceRetard AGenre, uint32_t ANumero, bool AUniquementAuxResponsables) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  TypeListeCardinal lettres;
  PourChaqueSuiviDeLElement(AGenre, ANumero, [&] {
    const uint32_t lettre = SuiviCourant(base).NumeroLettreType;
    if (lettre == 0) return false;
    TypeLettreTypeCP modele;
    const bool auxResponsables = base.XiLettreType()->TryLireArticle(lettre, modele) &&
                                 modele._GenreDestinataire != cGenreDestinataireHorsResponsables;
    if (auxResponsables || !AUniquementAuxResponsables) lettres.Ajouter(lettre);
    return false;
  });
  return lettres.Count();
}

int32_t NombreSMSEnvoyes(TypeGenreAbsenceRetard AGenre, uint32_t ANumero) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  const uint32_t mediaSMS = base.XiMedia()->NumeroMediaSMS();
  int32_t nombre = 0;
  PourChaqueSuiviDeLElement(AGenre, ANumero, [&] {
    const TypeSuiviAbsenceRetard& suivi = SuiviCourant(base);
    if (suivi.NumeroSMSType != 0 && suivi.Envoi.NumeroMedia == mediaSMS) ++nombre;
    return false;
  });
  return nombre;
}

bool AbsenceAUneReponse(uint32_t ANumeroAbsence) {
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  return PourChaqueSuiviDeLElement(GAR_Absence, ANumeroAbsence, [&] {
    const TypeSuiviAbsenceRetard& suivi = SuiviCourant(base);
    const bool avecModele = suivi.NumeroLettreType != 0 || suivi.NumeroSMSType != 0;
    const bool reponse = suivi.Reponse.Date > 0 || suivi.Reponse.NumeroMedia != 0 ||
                         suivi.Reponse.NumeroPersonnel != 0 || !suivi.Reponse.Interlocuteur.empty();
    return avecModele && reponse;
  });
}

bool SupprimerSuivisSansElement() {
  if (!VlmSituation::BaseCouranteEnConversion()) return true;
  TBaseXiTrv& base = OutilsAbsences::BaseCourante();
  std::vector<uint32_t> orphelins;
  PourChaqueSuivi([&] {
    if (SuiviCourant(base).NumeroElement == 0)
      orphelins.push_back(OutilsCurseur::NumeroCourant(base.XiSuiviAbsenceRetard()));
    return false;
  });
  for (uint32_t suivi : orphelins) Supprimer(suivi);
  return true;
}

}  // namespace ServiceTrv_SuiviAbsenceRetard
