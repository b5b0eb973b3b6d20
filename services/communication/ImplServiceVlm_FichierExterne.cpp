#include "services/communication/ImplServiceVlm_FichierExterne.h"

#include <cstdint>
#include <vector>

#include "foundation/DictionnaireExtensions.h"
#include "platform/CheminsSysteme.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Ressources.h"
#include "platform/RessourcesPlateforme.h"
#include "services/communication/I_FournisseurParametresSse.h"
#include "services/communication/ResultatSse.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(TServiceFichierExterneVlm, TServiceFichierExterne, nullptr)

namespace {

const TResourceString rsAntiVirusEchecAnalyse{"services.AntiVirusEchecAnalyse", u"Échec de l'analyse anti-virus"};
const TResourceString rsAntiVirusFichierInfecte{"services.AntiVirusFichierInfecte", u"Fichier infecté"};

// The name part of a relative path (after its last separator or colon).
Chaine NomSansChemin(const Chaine& AChemin) {
  size_t debut = AChemin.size();
  while (debut > 0 && !EstSeparateur(AChemin[debut - 1]) && AChemin[debut - 1] != u':') --debut;
  return AChemin.substr(debut);
}

void Journaliser(const TResourceString& APriorite, const TResourceString& ATitre, const Chaine& AMessage) {
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdAntivirus), LoadResString(APriorite),
                               LoadResString(ATitre), AMessage, 1);
}

// The content from its first byte; its position is put back on every way
// out.
class TPositionGardee {
 public:
  explicit TPositionGardee(TStream& AStream) : FStream(AStream), FPosition(AStream.GetPosition()) {}
  TPositionGardee(const TPositionGardee&) = delete;
  TPositionGardee& operator=(const TPositionGardee&) = delete;
  ~TPositionGardee() { FStream.SetPosition(FPosition); }

 private:
  TStream& FStream;
  int64_t FPosition;
};

}  // namespace

void TServiceFichierExterneVlm::VerifierFlux(const Chaine& ANomFichier, TStream& AStream) {
  const IPtr<IFournisseurParametresSse> fournisseur = GetExtensionTypee<IFournisseurParametresSse>();
  if (!fournisseur) return;
  std::vector<uint8_t> octets;
  {
    const TPositionGardee position(AStream);
    AStream.SetPosition(0);
    const int64_t taille = AStream.GetSize();
    if (taille <= 0) return;
    octets.resize(static_cast<size_t>(taille));
    if (AStream.Read(octets.data(), static_cast<int32_t>(octets.size())) != static_cast<int32_t>(octets.size()))
      throw EReadError(LoadResString(rsErreurLectureFlux));
  }
  IPtr<IResultatSse> resultat;
  AnalyserDonnees(octets, NomSansChemin(ANomFichier), fournisseur->GetParametresSse(), resultat);
  if (!resultat) return;
  if (resultat->EstAnnulation()) {
    // The server could not be reached or did not answer in time: the
    // content was not scanned, and a scan asked for is not passed over.
    // The failure of the scan is journaled and the write refused with it.
    Journaliser(I_JournalEvenements_RS_PrioriteErreur, rsAntiVirusEchecAnalyse, resultat->GetMessage());
  } else {
    Journaliser(I_JournalEvenements_RS_PrioriteWarning, rsAntiVirusFichierInfecte, resultat->GetMessage());
  }
  resultat->Lever();
}
