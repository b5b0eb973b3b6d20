#include "shell/IncidentsConfiguration.h"

#include <algorithm>
#include <cstdio>

#include "foundation/Trace.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

namespace IncidentsConfiguration {

namespace {

struct TIncident {
  Chaine Texte;
  TypeGravite Gravite;
};

std::vector<Chaine>& Incidents() {
  static std::vector<Chaine> incidents;
  return incidents;
}

// Met before the event journal was registered.
std::vector<TIncident>& EnAttente() {
  static std::vector<TIncident> enAttente;
  return enAttente;
}

const TResourceString& Priorite(TypeGravite AGravite) {
  switch (AGravite) {
    case TypeGravite::Information: return I_JournalEvenements_RS_PrioriteInfo;
    case TypeGravite::Avertissement: return I_JournalEvenements_RS_PrioriteWarning;
    case TypeGravite::Anomalie: break;
  }
  return I_JournalEvenements_RS_PrioriteErreur;
}

// False when there is no event journal yet.
bool Journaliser(const TIncident& AIncident) {
  const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements();
  if (!journaux) return false;
  journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdAnalyse),
                             LoadResString(Priorite(AIncident.Gravite)), AIncident.Texte, Chaine(), 1);
  return true;
}

}  // namespace

void Signaler(const Chaine& ATexte, TypeGravite AGravite) {
  std::vector<Chaine>& incidents = Incidents();
  if (incidents.size() < kNombreMaxIncidents && std::find(incidents.begin(), incidents.end(), ATexte) == incidents.end())
    incidents.push_back(ATexte);
  const TIncident incident{ATexte, AGravite};
  if (!Journaliser(incident) && EnAttente().size() < kNombreMaxIncidents) EnAttente().push_back(incident);
  if (AGravite == TypeGravite::Anomalie) {
    std::fputs((VersUtf8(ATexte) + "\n").c_str(), stderr);
    std::fflush(stderr);
  }
  // A trace that cannot be written must not stop the program from starting.
  try {
    if (TCustomTraceur* traceur = TraceurParDefaut()) traceur->TracerChaine(ATexte);
  } catch (...) {
  }
}

void JournaliserEnAttente() {
  std::vector<TIncident>& enAttente = EnAttente();
  if (enAttente.empty() || !GetJournauxEvenements()) return;
  for (const TIncident& incident : enAttente) Journaliser(incident);
  enAttente.clear();
}

std::vector<Chaine> Liste() { return Incidents(); }

void Vider() {
  Incidents().clear();
  EnAttente().clear();
}

}  // namespace IncidentsConfiguration
