#include "shell/Chronometre.h"

#include "platform/CompteurPerformance.h"
#include "platform/Conversions.h"
#include "platform/Format.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TChronometre, TCustomTracable, nullptr)

TChronometre::TChronometre(const Chaine& ANom)
    : TChronometre(ANom, FrequenceCompteurPerformance(), &LireCompteurPerformance) {}

TChronometre::TChronometre(const Chaine& ANom, int64_t AFrequence, TLectureCompteur ALireCompteur)
    : FNom(ANom), FFrequence(AFrequence > 0 ? AFrequence : 0), FLireCompteur(std::move(ALireCompteur)) {
  while (FFrequence > 0 && FFrequence % 10 == 0) {
    FFrequence /= 10;
    FNanosecondesParTop /= 10;
  }
}

void TChronometre::Demarrer() {
  if (FDemarre) return;
  FDemarre = true;
  FCompteurDebut = FLireCompteur();
}

void TChronometre::Arreter() {
  if (!FDemarre) return;
  FDemarre = false;
  FCompteurFin = FLireCompteur();
}

Chaine TChronometre::FormaterDuree(int64_t ATops) const {
  if (FFrequence == 0) return Chaine();
  const __int128 nanosecondes = static_cast<__int128>(ATops) * FNanosecondesParTop / FFrequence;
  static const char16_t* const kUnites[] = {u" ns", u" \u00B5s", u" ms", u" s"};
  size_t unite = 0;
  __int128 diviseur = 1;
  __int128 reste = nanosecondes < 0 ? -nanosecondes : nanosecondes;
  while (reste >= 1000 && unite < 3) {
    reste /= 1000;
    diviseur *= 1000;
    ++unite;
  }
  // Whole units and the digits below them, each exact, before the real.
  const long double valeur = static_cast<long double>(nanosecondes / diviseur) +
                             static_cast<long double>(nanosecondes % diviseur) / static_cast<long double>(diviseur);
  return Format(u"%.3f", {static_cast<double>(valeur)}) + kUnites[unite];
}

Chaine TChronometre::Resume() {
  if (!GetTraceActive()) return Chaine();
  const bool demarre = FDemarre;
  Arreter();
  const Chaine resume = Format(LoadResString(rsChronometreResume), {FormaterDuree(FCompteurFin - FCompteurDebut), FNom});
  FDemarre = demarre;
  return resume;
}

Chaine TChronometre::TracerAttributs(TCustomTraceur* ATraceur) {
  if (!GetTraceActive()) return Chaine();
  TCustomTraceur* traceur = ATraceur ? ATraceur : TraceurParDefaut();
  Chaine texte = TCustomTracable::TracerContenu(traceur);
  texte += traceur->TracerAttribut(u"Name", FNom);
  texte += traceur->TracerAttribut(u"Started", FDemarre ? u"True" : u"False");
  texte += traceur->TracerAttribut(u"PerfCountOnStart", IntToStr(FCompteurDebut));
  texte += traceur->TracerAttribut(u"PerfCountOnStop", IntToStr(FCompteurFin));
  return texte;
}
