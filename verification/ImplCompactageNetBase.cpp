#include "verification/ImplCompactageNetBase.h"

#include <memory>
#include <new>
#include <string_view>

#include "datacore/NetBase.h"
#include "datacore/NetBaseChemins.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/CheminFichier.h"
#include "foundation/DisqueVolumeInformations.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/Repertoire.h"
#include "platform/BibliothequeDynamique.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "platform/InfosFichiers.h"
#include "platform/ListeChaines.h"
#include "platform/OperationsFichiers.h"
#include "shell/CmdLine.h"
#include "shell/I_JournalEvenements.h"
#include "shell/RessourcesShell.h"
#include "verification/ConversionBase.h"
#include "verification/RessourcesCompactage.h"

MK_DEFINIR_CLASSE(TCompactageNetBase, TObjetInterfacable, nullptr)

namespace ImplCompactageNetBase {

namespace {

constexpr char16_t kMasqueBibliotheques[] = u"ConvBase*.so";
constexpr char16_t kSwitchBibliotheque[] = u"DllConvBase";
// What the progress window shows while a file is converted.
constexpr uint8_t kOptionsAffichageCompactage = 2;

// The two exports a library that accepted the version converts with.
struct TExportsConversion {
  TFonctionConvertir Convertir;
  TFonctionLibererMemoire LibererMemoire;
};

void JournaliserRefus(const Chaine& AChemin, const TResourceString& ARaison) {
  if (const IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
    journaux->AjouterEvenement(LoadResString(ConstJournalEvenements_RS_IdBase),
                               LoadResString(I_JournalEvenements_RS_PrioriteEchecSecurite),
                               Format(LoadResString(rsCompactageBibliothequeRefusee), {AChemin}),
                               LoadResString(ARaison), 1);
}

// False when the library must not be loaded. A library that cannot even be
// examined would not load either, and is passed over as silently.
bool ChargementAutorise(const Chaine& AChemin) {
  switch (RisqueChargement(AChemin)) {
    case TypeRisqueChargement::Aucun:
      return true;
    case TypeRisqueChargement::Inaccessible:
      return false;
    case TypeRisqueChargement::CheminRelatif:
      JournaliserRefus(AChemin, rsCompactageCheminRelatif);
      return false;
    case TypeRisqueChargement::FichierModifiableParAutrui:
      JournaliserRefus(AChemin, rsCompactageFichierModifiableParAutrui);
      return false;
    case TypeRisqueChargement::DossierModifiableParAutrui:
      JournaliserRefus(AChemin, rsCompactageDossierModifiableParAutrui);
      return false;
  }
  return false;
}

uint32_t Numero(const TypeVersion& AVersion, int32_t AIndex) {
  return AIndex < AVersion.Numeros.Length() ? AVersion.Numeros[AIndex] : 0;
}

[[noreturn]] void Abandonner(TypeCauseAbandonLecture ACause, const Chaine& AMessage) {
  EExceptionAbandonLecture abandon(ACause, NouvelleErreur(AMessage));
  abandon.SetMessage(AMessage);
  abandon.SetTitre(LoadResString(ImplCompactageNetBase_RS_OuvertureImpossible));
  throw abandon;
}

[[noreturn]] void AbandonnerSansBibliotheque(const TypeVersion& AVersion) {
  Abandonner(TypeCauseAbandonLecture::CommandeSurConversion, TNetBase::TexteBaseMalCompactee(AVersion));
}

// The progress window shows the compaction for the time of the object, and
// is then hidden with its former display options.
class TAffichageCompactage {
 public:
  explicit TAffichageCompactage(IProgression* AProgression) : FProgression(AProgression) {
    if (FProgression == nullptr) return;
    FOptions = FProgression->GetOptions();
    FProgression->SetOptions(kOptionsAffichageCompactage);
    FProgression->SetTexte(LoadResString(ImplCompactageNetBase_RS_CompactageBase));
    FProgression->Afficher();
  }
  ~TAffichageCompactage() {
    if (FProgression == nullptr) return;
    FProgression->Masquer();
    FProgression->SetOptions(FOptions);
  }
  TAffichageCompactage(const TAffichageCompactage&) = delete;
  TAffichageCompactage& operator=(const TAffichageCompactage&) = delete;

 private:
  IProgression* FProgression;
  uint8_t FOptions = 0;
};

// What Convertir gave back belongs to the library, which frees it on every
// path, a failed conversion included.
class TContenuConverti {
 public:
  explicit TContenuConverti(TFonctionLibererMemoire ALibererMemoire) : FLibererMemoire(ALibererMemoire) {}
  ~TContenuConverti() { FLibererMemoire(Adresse); }
  TContenuConverti(const TContenuConverti&) = delete;
  TContenuConverti& operator=(const TContenuConverti&) = delete;

  void* Adresse = nullptr;
  uint32_t Taille = 0;

 private:
  TFonctionLibererMemoire FLibererMemoire;
};

// The former content, flushed to disk under the next free backup name.
bool Sauvegarder(const Chaine& AFichier) { return CopierFichierDurable(AFichier, NomSauvegarde(AFichier)); }

// True once the file holds the converted content and its former content is
// in a backup. The base is replaced by a rename of a complete, flushed
// temporary file: a failure at any step leaves it as it was.
bool ConvertirAvec(const TExportsConversion& AExports, const Chaine& AFichier, IProgression* AProgression) {
  try {
    // Opened for writing too: a file the program may not write is not
    // converted.
    TFileStream fichier(AFichier, TFileStream::fmOpenReadWrite);
    TMemoryStream contenu;
    TAffichageCompactage affichage(AProgression);
    contenu.LoadFromStream(fichier);
    TContenuConverti converti(AExports.LibererMemoire);
    const int32_t reponse = AExports.Convertir(contenu.Memory(), contenu.GetSize(), &converti.Adresse, &converti.Taille);
    // A success without content converted nothing: no base file is empty.
    if (reponse == 0 || converti.Adresse == nullptr || converti.Taille == 0) return false;
    if (!Sauvegarder(AFichier)) return false;
    return EcrireFichierAtomique(
        AFichier, std::string_view(static_cast<const char*>(converti.Adresse), converti.Taille), false);
  } catch (const Exception&) {
    return false;
  } catch (const std::bad_alloc&) {
    // A file too large to be held in memory is not converted.
    return false;
  }
}

}  // namespace

std::vector<Chaine> BibliothequesCandidates() {
  std::vector<Chaine> candidates;
  const Chaine dossier = DisqueVolumeInformations::RepertoireApplication();
  const std::unique_ptr<TStringList> noms = TDirectory::GetFiles(dossier, kMasqueBibliotheques, true);
  if (noms)
    for (int32_t i = 0; i < noms->Count(); ++i) candidates.push_back(TPath::Make(dossier, noms->Strings(i)));
  Chaine valeur;
  if (TCmdLine::ValeurParam(kSwitchBibliotheque, valeur) && !valeur.empty()) candidates.push_back(valeur);
  return candidates;
}

Chaine NomSauvegarde(const Chaine& AFichier) {
  const Chaine dossier = NetBaseChemins::Dossier(AFichier);
  const Chaine racine = NetBaseChemins::NomSansExtension(AFichier) + u"_CMD";
  for (uint32_t n = 0;; ++n) {
    const Chaine nom = TPath::Make(dossier, racine + (n > 0 ? UIntToStr(n) : Chaine()) + u".bak");
    // Whatever holds the name, a dangling link included, keeps it.
    TInfosEntree infos;
    if (!LireInfosEntree(nom, infos, false)) return nom;
  }
}

}  // namespace ImplCompactageNetBase

TCompactageNetBase::TCompactageNetBase() : TObjetInterfacable(true) {}

bool TCompactageNetBase::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TCompactageNetBase, ICompactageNetBase>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

bool TCompactageNetBase::Compacter(const Chaine& AFichier, bool AAttribut, const TypeVersion& AVersion,
                                   IProgression* AProgression) {
  using namespace ImplCompactageNetBase;
  for (const Chaine& chemin : BibliothequesCandidates()) {
    if (!ChargementAutorise(chemin)) continue;
    TBibliothequeDynamique bibliotheque;
    if (!bibliotheque.Charger(chemin)) continue;
    const auto versionEstGeree = bibliotheque.Fonction<TFonctionVersionEstGeree>("VersionEstGeree");
    if (versionEstGeree == nullptr) continue;
    const uint32_t reponse = versionEstGeree(AAttribut ? 1 : 0, Numero(AVersion, 0), Numero(AVersion, 1),
                                             Numero(AVersion, 2), Numero(AVersion, 3));
    if ((reponse & 0xFF) == 0) continue;
    const TExportsConversion exports{bibliotheque.Fonction<TFonctionConvertir>("Convertir"),
                                     bibliotheque.Fonction<TFonctionLibererMemoire>("LibererMemoire")};
    // The first library that handles the version decides: a failure is not
    // passed on to the next one.
    const bool converti = exports.Convertir != nullptr && exports.LibererMemoire != nullptr &&
                          ConvertirAvec(exports, AFichier, AProgression);
    bibliotheque.Decharger();
    if (!converti)
      Abandonner(TypeCauseAbandonLecture::ErreurInconnue, LoadResString(rsNetBaseInstallationNePermetPas));
    return true;
  }
  AbandonnerSansBibliotheque(AVersion);
}
