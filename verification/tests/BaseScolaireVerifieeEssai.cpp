#include "verification/tests/BaseScolaireVerifieeEssai.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/NetBase.h"
#include "foundation/Erreur.h"
#include "platform/Exceptions.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/ReferencesTrv.h"
#include "verification/VerificateurBase.h"
#include "verification/VerificationsTrv_CopiesUtilisateurs.h"
#include "verification/VerificationsTrv_MatieresEtablissements.h"

namespace BaseScolaireVerifieeEssai {

namespace {

namespace fs = std::filesystem;

// The generated file, removed when the program ends.
class TFichierGenere {
 public:
  TFichierGenere() {
    GenerateurBaseScolaire::PreparerProgramme();
    FDossier = fs::temp_directory_path() / ("mk-verifications-metiers-" + std::to_string(::getpid()));
    fs::create_directories(FDossier);
    GenerateurBaseScolaire::TOptionsGeneration options;
    options.Graine = 5;
    options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
    options.Sortie = DepuisUtf8((FDossier / "base.vlm").string());
    GenerateurBaseScolaire::Generer(options);
    FFichier = options.Sortie;
  }
  ~TFichierGenere() {
    std::error_code code;
    fs::remove_all(FDossier, code);
  }
  const Chaine& Fichier() const { return FFichier; }

 private:
  fs::path FDossier;
  Chaine FFichier;
};

const Chaine& FichierGenere() {
  static const TFichierGenere fichier;
  return fichier.Fichier();
}

void Arbre(const IPtr<IResultat>& AResultat, std::string& ATexte) {
  if (!ATexte.empty()) ATexte += "\r\n";
  ATexte += VersUtf8(AResultat->GetMessage());
  const IResultats fils = AResultat->GetResultats();
  for (int32_t i = 0; i < fils.Length(); ++i) Arbre(fils[i], ATexte);
}

// The section of the program's declarations that declares the verifier of
// ATable, as a text of its own.
Chaine SectionDeLaTable(const Chaine& ATable) {
  const Chaine programme = TexteDeclarationsVerificateursBase();
  const std::unique_ptr<TDeclarationsVerification> toutes = TDeclarationsVerification::Lire(programme);
  const std::vector<TDeclarationVerificateur>& liste = toutes->Verificateurs();
  int32_t debut = 0;
  int32_t fin = 0x7FFFFFFF;
  for (size_t i = 0; i < liste.size(); ++i)
    if (!liste[i].Completion && liste[i].Table == ATable) {
      debut = liste[i].Ligne;
      if (i + 1 < liste.size()) fin = liste[i + 1].Ligne;
    }
  if (debut == 0) throw Exception(u"Aucun vérificateur déclaré pour " + ATable);
  Chaine section;
  int32_t ligne = 1;
  size_t position = 0;
  while (position <= programme.size() && ligne < fin) {
    size_t finLigne = programme.find(u'\n', position);
    if (finLigne == Chaine::npos) finLigne = programme.size();
    if (ligne >= debut) section += programme.substr(position, finLigne - position) + u"\n";
    position = finLigne + 1;
    ++ligne;
  }
  return section;
}

}  // namespace

struct TBaseScolaireVerifiee::TEtat {
  explicit TEtat(const Chaine& AFichier) : Relue(AFichier, 0), Pret(Relue) {
    Relue.NetBase()->SetProxiesLocaux(new TProxiesServicesLocauxVlm(Relue.Base(), Relue.NetBase()));
  }
  GenerateurBaseScolaire::TBaseScolaireRelue Relue;
  GenerateurBaseScolaire::TBaseScolaireRelue::TPretListeBases Pret;
};

TBaseScolaireVerifiee::TBaseScolaireVerifiee() : FEtat(std::make_unique<TEtat>(FichierGenere())) {}

TBaseScolaireVerifiee::~TBaseScolaireVerifiee() = default;

TBaseXiVlm& TBaseScolaireVerifiee::Base() const { return *FEtat->Relue.Base(); }

std::string VerifierTable(TBaseXiVlm& ABase, const Chaine& ATable, TypeOptionsVerification AOptions) {
  // What the declarations name, as the program's start registers it.
  EnregistrerReferencesTrv();
  EnregistrerVerificationsCopiesUtilisateurs();
  EnregistrerVerificationsMatieresEtablissements();
  const std::unique_ptr<TDeclarationsVerification> declarations =
      TDeclarationsVerification::Lire(SectionDeLaTable(ATable));
  declarations->Valider(&ABase);
  const std::unique_ptr<TVerificateurBase> verificateur(
      TVerificateurBase::Creer<TVerificateurBaseVlm>(&ABase, 1U << OV_AvecMessage, declarations.get()));
  IPtr<IErreur> erreur;
  verificateur->Verifier(CreerOptionsVerification(AOptions).get(), erreur);
  std::string texte;
  if (erreur) Arbre(IPtr<IResultat>(erreur), texte);
  return texte;
}

std::string AvecNumero(std::string ATexte, uint32_t ANumero) {
  const std::string numero = std::to_string(ANumero);
  for (size_t position = ATexte.find("{n}"); position != std::string::npos;
       position = ATexte.find("{n}", position + numero.size()))
    ATexte.replace(position, 3, numero);
  return ATexte;
}

}  // namespace BaseScolaireVerifieeEssai
