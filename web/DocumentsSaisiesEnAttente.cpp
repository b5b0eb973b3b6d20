#include "web/DocumentsSaisiesEnAttente.h"

#include <cmath>
#include <iterator>
#include <vector>

#include "link/DictionnaireFlux.h"
#include "platform/FichiersPrives.h"
#include "platform/Flux.h"
#include "platform/OperationsFichiers.h"
#include "platform/ParcoursRepertoire.h"
#include "web/RessourcesWeb.h"

namespace {

constexpr Char kPrefixeDocumentEnAttente[] = u"Document-";
constexpr Char kMasqueDocumentsEnAttente[] = u"Document-*";

// A document waiting on disk: its file goes with it.
class TFluxDocumentEnAttente : public TFileStream {
 public:
  explicit TFluxDocumentEnAttente(const Chaine& ANomFichier) : TFileStream(ANomFichier, fmOpenReadWrite) {}
  ~TFluxDocumentEnAttente() override { SupprimerFichier(FileName()); }
};

// Whole seconds, to the millisecond (an instant set N seconds later reads
// N); negative when the clock went back.
int64_t SecondesDepuisDepot(TDateTime AMaintenant, TDateTime AAvant) {
  return std::llround((AMaintenant - AAvant) * 86400000.0) / 1000;
}

}  // namespace

TDocumentsSaisiesEnAttente::TDocumentsSaisiesEnAttente(const Chaine& ADossier, const TypeBornes& ABornes)
    : FDossier(ADossier), FBornes(ABornes) {
  if (!FDossier.empty() && FDossier.back() != u'/') FDossier += u'/';
  if (!FDossier.empty()) ViderDossier();
}

TDocumentsSaisiesEnAttente::~TDocumentsSaisiesEnAttente() = default;

void TDocumentsSaisiesEnAttente::ViderDossier() {
  std::vector<TEntreeRepertoire> fichiers;
  if (!ListerRepertoire(FDossier, kMasqueDocumentsEnAttente, fichiers)) return;
  for (const TEntreeRepertoire& fichier : fichiers)
    if (!fichier.EstRepertoire || fichier.EstLienSymbolique) SupprimerFichier(FDossier + fichier.Nom);
}

TDocumentsSaisiesEnAttente::TypeRefusDocument TDocumentsSaisiesEnAttente::Verifier(uint32_t ASession,
                                                                                   const TEntree* AEntree,
                                                                                   const Chaine& AIDFichier,
                                                                                   int64_t ATaille) const {
  if (AEntree && AEntree->Prise) return RD_SaisieEnCours;
  // A document sent again under its identifier replaces the first one.
  TDocument remplace;
  uint32_t nombreRemplace = 0;
  if (AEntree) {
    const auto it = AEntree->Documents.find(AIDFichier);
    if (it != AEntree->Documents.end()) {
      remplace = it->second;
      nombreRemplace = 1;
    }
  }
  const auto session = FParSession.find(ASession);
  const TCompte compte = session == FParSession.end() ? TCompte() : session->second;
  if (compte.Nombre - nombreRemplace + 1 > FBornes.NombreParSession) return RD_NombreSession;
  if (compte.Octets - remplace.Taille + ATaille > FBornes.OctetsParSession) return RD_OctetsSession;
  if (FEtat.Nombre - nombreRemplace + 1 > FBornes.NombreTotal) return RD_NombreTotal;
  if (FEtat.Octets - remplace.Taille + ATaille > FBornes.OctetsTotal) return RD_OctetsTotal;
  return RD_Aucun;
}

bool TDocumentsSaisiesEnAttente::VersFichier(std::unique_ptr<TStream>& AFlux) {
  Chaine nom;
  if (!CreerRepertoiresPrives(FDossier) || !CreerFichierUnique(FDossier, kPrefixeDocumentEnAttente, nom)) return false;
  std::unique_ptr<TFluxDocumentEnAttente> fichier;
  try {
    fichier = std::make_unique<TFluxDocumentEnAttente>(nom);
    AFlux->SetPosition(0);
    fichier->CopyFrom(*AFlux, AFlux->GetSize());
    fichier->SetPosition(0);
  } catch (const std::exception&) {
    // A full disk or a folder gone: the document is refused, and its file
    // goes with the stream (or here, when the stream never opened it).
    if (!fichier) SupprimerFichier(nom);
    return false;
  }
  AFlux = std::move(fichier);
  return true;
}

TDocumentsSaisiesEnAttente::TypeRefusDocument TDocumentsSaisiesEnAttente::Accepter(uint32_t ASession,
                                                                                   const Chaine& AIDSaisie,
                                                                                   const Chaine& AIDFichier,
                                                                                   std::unique_ptr<TStream>& AFlux,
                                                                                   TDateTime AMaintenant) {
  Purger(AMaintenant);
  if (AIDSaisie.size() > FBornes.LongueurMaxIdentifiant || AIDFichier.size() > FBornes.LongueurMaxIdentifiant)
    return RD_IdentifiantTropLong;
  const auto it = FEntrees.find(TCle(ASession, AIDSaisie));
  const int64_t taille = AFlux ? AFlux->GetSize() : 0;
  const TypeRefusDocument refus = Verifier(ASession, it == FEntrees.end() ? nullptr : &it->second, AIDFichier, taille);
  if (refus != RD_Aucun) return refus;
  const bool dejaSurDisque = dynamic_cast<TFluxDocumentEnAttente*>(AFlux.get()) != nullptr;
  const bool tientEnMemoire =
      taille <= FBornes.TailleMaxEnMemoire && FEtat.OctetsEnMemoire + taille <= FBornes.OctetsMaxEnMemoire;
  if (AFlux && !dejaSurDisque && !tientEnMemoire && !FDossier.empty() && !VersFichier(AFlux)) return RD_Ecriture;
  return RD_Aucun;
}

TDocumentsSaisiesEnAttente::TypeRefusDocument TDocumentsSaisiesEnAttente::Ajouter(uint32_t ASession,
                                                                                  const Chaine& AIDSaisie,
                                                                                  const Chaine& AIDFichier,
                                                                                  std::unique_ptr<TStream> AFlux,
                                                                                  TDateTime AMaintenant) {
  const TypeRefusDocument refus = Accepter(ASession, AIDSaisie, AIDFichier, AFlux, AMaintenant);
  if (refus != RD_Aucun) return refus;
  TEntree& entree = FEntrees[TCle(ASession, AIDSaisie)];
  if (!entree.Dictionnaire) entree.Dictionnaire = std::make_unique<TDictionnaireFlux>(false);
  const auto ancien = entree.Documents.find(AIDFichier);
  if (ancien != entree.Documents.end()) Compter(ASession, ancien->second, -1);
  TDocument document;
  document.Taille = AFlux ? AFlux->GetSize() : 0;
  document.EnMemoire = dynamic_cast<TFluxDocumentEnAttente*>(AFlux.get()) == nullptr;
  if (AFlux) AFlux->SetPosition(0);
  entree.Dictionnaire->AjouterFlux(AIDFichier, AFlux.release(), true);
  entree.Documents[AIDFichier] = document;
  entree.Depot = AMaintenant;
  Compter(ASession, document, 1);
  return RD_Aucun;
}

void TDocumentsSaisiesEnAttente::Compter(uint32_t ASession, const TDocument& ADocument, int ASens) {
  TCompte& compte = FParSession[ASession];
  compte.Nombre += static_cast<uint32_t>(ASens);
  compte.Octets += ASens * ADocument.Taille;
  if (compte.Nombre == 0) FParSession.erase(ASession);
  FEtat.Nombre += static_cast<uint32_t>(ASens);
  FEtat.Octets += ASens * ADocument.Taille;
  if (ADocument.EnMemoire)
    FEtat.OctetsEnMemoire += ASens * ADocument.Taille;
  else
    FEtat.NombreEnFichier += static_cast<uint32_t>(ASens);
}

TDictionnaireFlux* TDocumentsSaisiesEnAttente::Prendre(uint32_t ASession, const Chaine& AIDSaisie) {
  const auto it = FEntrees.find(TCle(ASession, AIDSaisie));
  if (it == FEntrees.end()) return nullptr;
  it->second.Prise = true;
  return it->second.Dictionnaire.get();
}

void TDocumentsSaisiesEnAttente::Liberer(std::map<TCle, TEntree>::iterator AEntree) {
  for (const auto& [identifiant, document] : AEntree->second.Documents) Compter(AEntree->first.first, document, -1);
  FEntrees.erase(AEntree);
}

void TDocumentsSaisiesEnAttente::Retirer(uint32_t ASession, const Chaine& AIDSaisie) {
  const auto it = FEntrees.find(TCle(ASession, AIDSaisie));
  if (it != FEntrees.end()) Liberer(it);
}

void TDocumentsSaisiesEnAttente::OublierSession(uint32_t ASession) {
  for (auto it = FEntrees.lower_bound(TCle(ASession, Chaine())); it != FEntrees.end() && it->first.first == ASession;) {
    const auto suivante = std::next(it);
    if (!it->second.Prise) Liberer(it);
    it = suivante;
  }
}

void TDocumentsSaisiesEnAttente::Purger(TDateTime AMaintenant) {
  for (auto it = FEntrees.begin(); it != FEntrees.end();) {
    const auto suivante = std::next(it);
    if (!it->second.Prise && SecondesDepuisDepot(AMaintenant, it->second.Depot) > FBornes.DelaiSecondes) Liberer(it);
    it = suivante;
  }
}

Chaine LibelleRefusDocument(TDocumentsSaisiesEnAttente::TypeRefusDocument ARefus) {
  switch (ARefus) {
    case TDocumentsSaisiesEnAttente::RD_Aucun: return Chaine();
    case TDocumentsSaisiesEnAttente::RD_NombreSession: return LoadResString(rsWebDocumentsTropNombreuxSession);
    case TDocumentsSaisiesEnAttente::RD_OctetsSession: return LoadResString(rsWebDocumentsTropVolumineuxSession);
    case TDocumentsSaisiesEnAttente::RD_NombreTotal:
    case TDocumentsSaisiesEnAttente::RD_OctetsTotal: return LoadResString(rsWebDocumentsServeurPlein);
    case TDocumentsSaisiesEnAttente::RD_SaisieEnCours: return LoadResString(rsWebDocumentSaisieEnCours);
    case TDocumentsSaisiesEnAttente::RD_Ecriture: return LoadResString(rsWebDocumentEcritureImpossible);
    case TDocumentsSaisiesEnAttente::RD_IdentifiantTropLong: return LoadResString(rsWebDocumentIdentifiantTropLong);
  }
  return Chaine();
}
