#include "tables/marks/TableTrv_Devoir.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "datacore/InitialisationLecture.h"
#include "foundation/FactoryGUID.h"
#include "tables/common/CleIndex.h"
#include "tables/marks/TableTrv_Service.h"

MK_DEFINIR_CLASSE(TXiDevoir_Base, TXiClientServeur<TypeDevoir>, nullptr)
MK_DEFINIR_CLASSE(TXiDevoir, TXiDevoir_Base, nullptr)

namespace {

constexpr double cMillisecondesParJour = 86400000.0;

// The instant cut to the millisecond, so that it compares equal to the stored
// instants it is checked against.
TDateTime ALaMilliseconde(TDateTime AInstant) {
  return static_cast<double>(std::llround(AInstant * cMillisecondesParJour)) / cMillisecondesParJour;
}

}  // namespace

TXiDevoir_Base::TXiDevoir_Base(TXiService* AServices) : FServices(AServices) {
  FIndexServiceDate = DeclarerIndex(false, {u"NumeroService", u"DateDevoir"});
  FIndexDate = DeclarerIndex(false, {u"DateDevoir"});
  FIndexExtrait = DeclarerIndex(false, {u"!EstExtraitPeriode", u"!EstExtraitListe"});
  FIndexDateCreationService = DeclarerIndex(false, {u"DateCreation", u"NumeroService"});
  FIndexIdentifiantGUID = DeclarerIndex(true, {u"IdentifiantGUID"});
}

void TXiDevoir_Base::DeclarerReferences() {
  TXiClientServeur<TypeDevoir>::DeclarerReferences();
  DeclarerReference(u"NumeroService", FServices, false);
}

TXiDevoir::TXiDevoir(TXiService* AServices) : TXiDevoir_Base(AServices) {}

void TXiDevoir::InitialiserArticle(TypeDevoir& AArticle) {
  TXiDevoir_Base::InitialiserArticle(AArticle);
  // A row read from a stored record receives its GUID from it.
  if (!InitialisationLecture::RemplieParLecture(InitialisationLecture::kIdentifiantGUID))
    AArticle.IdentifiantGUID = TMKFactoryGUID::CreateTGUID();
  AArticle.Moyenne = cNoteIndefinie;
  AArticle.EcartSup = 0;
  AArticle.EcartInf = 0;
  AArticle.EstExtraitListe = true;
  AArticle.EstExtraitPeriode = true;
}

TypeListeCardinal TXiDevoir::NumerosDevoirsDeService(uint32_t ANumeroService) {
  return ListeNumerosDeCle(FIndexServiceDate, {ANumeroService});
}

int32_t TXiDevoir::NombreDevoirsDeService(uint32_t ANumeroService) {
  return NbArticlesDeCle(FIndexServiceDate, {ANumeroService});
}

uint32_t TXiDevoir::NumeroDevoirDeDateCreation(uint32_t ANumeroService, TDateTime ADateCreation) {
  return NumeroDeCle(FIndexDateCreationService, {ADateCreation, ANumeroService});
}

void TXiDevoir::RendreDateCreationUnique(TypeDevoir& AArticle, uint32_t ANumero) {
  for (;;) {
    const uint32_t existant = NumeroDevoirDeDateCreation(AArticle.NumeroService, AArticle.DateCreation);
    if (existant == 0 || existant == ANumero) return;
    // The next instant is never earlier than one millisecond after the one
    // just refused: a clock that does not move (fixed for tests, or coarser
    // than a millisecond) must not keep the loop going for ever.
    const TDateTime suivant = ALaMilliseconde(AArticle.DateCreation) + 1 / cMillisecondesParJour;
    const TDateTime maintenant = ALaMilliseconde(Now());
    AArticle.DateCreation = ALaMilliseconde(maintenant > suivant ? maintenant : suivant);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
