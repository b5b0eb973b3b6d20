#include "tables/settings/ParametresTrv_Monoposte.h"

#include <cstring>

#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TParametresMonoposte, TParametresBase, nullptr)

namespace {

bool MemesDrapeaux(const Boolean* A, const Boolean* B, size_t ANombre) {
  for (size_t i = 0; i < ANombre; ++i)
    if (bool(A[i]) != bool(B[i])) return false;
  return true;
}

// Both records are flags, two numbers, then flags; flags compare as truths.
template <class TRecord>
bool MemesValeurs(const TRecord& A, const TRecord& B) {
  return MemesDrapeaux(A.Drapeaux.data(), B.Drapeaux.data(), A.Drapeaux.size()) && A.Nombres == B.Nombres &&
         MemesDrapeaux(A.DrapeauxFin.data(), B.DrapeauxFin.data(), A.DrapeauxFin.size());
}

void VerifierMode(int32_t AMode, int32_t APremier) {
  if (AMode < APremier || AMode > APremier + 1)
    throw ERangeError(Format(LoadResString(rsMonoposteModeIncorrect), {AMode}));
}

}  // namespace

bool operator==(const TypeDroitsModeMonoposte& A, const TypeDroitsModeMonoposte& B) { return MemesValeurs(A, B); }

bool operator==(const TypeOptionsModeMonoposte& A, const TypeOptionsModeMonoposte& B) { return MemesValeurs(A, B); }

void TParametresMonoposte::Initialiser() {
  FMode = 0;
  for (TypeMotDePasseCrypte& motDePasse : FMotsDePasse) motDePasse.SetMotDePasse(u"");
  for (int32_t mode = 0; mode < 2; ++mode) {
    const bool premier = mode == 0;
    TypeDroitsModeMonoposte& droits = FDroits[mode];
    droits.Drapeaux.fill(premier);
    droits.Nombres = {0, 1};
    droits.DrapeauxFin = {premier, premier, premier, false, premier};
    TypeOptionsModeMonoposte& options = FOptions[mode];
    for (size_t i = 0; i < 7; ++i) options.Drapeaux[i] = premier;
    options.Nombres = {0, 1};
    options.DrapeauxFin[0] = premier;
  }
  FOptionsGenerales = TypeOptionsModeMonoposte();
  FNombre = 0;
  FDrapeauStocke = 0;
}

void TParametresMonoposte::ExecuterOperation(uint32_t, TDictionnaireParametres&) {}

void TParametresMonoposte::SetMotDePasse(const TypeMotDePasseCrypte& AMotDePasse, int32_t AMode) {
  if (AMode != 1 && AMode != 2) return;
  TypeMotDePasseCrypte& stocke = FMotsDePasse[AMode - 1];
  if (std::memcmp(stocke.FValeurCryptee, AMotDePasse.FValeurCryptee, sizeof(stocke.FValeurCryptee)) == 0) return;
  AvantModification();
  stocke = AMotDePasse;
  if (!SansEnregistrement())
    EnregistrerOperation(AMode == 1 ? cOperationMotDePasseMode1 : cOperationMotDePasseMode2,
                         {CreerParametreChaine(stocke.EnHexa(), u"")}, false);
}

void TParametresMonoposte::SetDroitsMode(int32_t AMode, const TypeDroitsModeMonoposte& ADroits) {
  if (AMode != 0 && AMode != 1) return;
  if (FDroits[AMode] == ADroits) return;
  AvantModification();
  FDroits[AMode] = ADroits;
}

void TParametresMonoposte::SetOptionsMode(int32_t AMode, const TypeOptionsModeMonoposte& AOptions) {
  if (AMode != 0 && AMode != 1) return;
  if (FOptions[AMode] == AOptions) return;
  AvantModification();
  FOptions[AMode] = AOptions;
}

const TypeMotDePasseCrypte& TParametresMonoposte::GetMotDePasse(int32_t AMode) const {
  VerifierMode(AMode, 1);
  return FMotsDePasse[AMode - 1];
}

const TypeDroitsModeMonoposte& TParametresMonoposte::GetDroitsMode(int32_t AMode) const {
  VerifierMode(AMode, 0);
  return FDroits[AMode];
}

const TypeOptionsModeMonoposte& TParametresMonoposte::GetOptionsMode(int32_t AMode) const {
  VerifierMode(AMode, 0);
  return FOptions[AMode];
}
