#include "verification/tests/BaseScolaireVerificationEssai.h"

#include <unistd.h>

#include <cassert>
#include <cstring>
#include <filesystem>

#include "base/BaseXiVlm.h"
#include "datacore/NetBase.h"
#include "datacore/XiClientServeur.h"
#include "datacore/XiCourant.h"
#include "foundation/Erreur.h"
#include "platform/Exceptions.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/VerificateurTable.h"

namespace BaseScolaireVerificationEssai {

namespace {

namespace fs = std::filesystem;

// Written on first use, removed when the program ends.
struct TFichierGenere {
  TFichierGenere() {
    GenerateurBaseScolaire::PreparerProgramme();
    Dossier = fs::temp_directory_path() / ("mk-verifications-metier-" + std::to_string(::getpid()));
    fs::create_directories(Dossier);
    GenerateurBaseScolaire::TOptionsGeneration options;
    options.Graine = 5;
    options.Taille = GenerateurBaseScolaire::TypeTailleBase::Petite;
    options.Sortie = DepuisUtf8((Dossier / "base.vlm").string());
    GenerateurBaseScolaire::Generer(options);
    Fichier = options.Sortie;
  }
  ~TFichierGenere() {
    std::error_code code;
    fs::remove_all(Dossier, code);
  }
  fs::path Dossier;
  Chaine Fichier;
};

const Chaine& FichierGenere() {
  static const TFichierGenere fichier;
  return fichier.Fichier;
}

}  // namespace

TEnregistrement::TEnregistrement() { TFabriqueVerificateurBaseVlm::Enregistrer(); }

TEnregistrement::~TEnregistrement() { TFabriqueVerificateurBaseVlm::Retirer(); }

struct TBaseEssai::TEtat {
  explicit TEtat(const Chaine& AFichier) : Relue(AFichier, 0), Pret(Relue) {
    Relue.NetBase()->SetProxiesLocaux(new TProxiesServicesLocauxVlm(Relue.Base(), Relue.NetBase()));
    Declarations = TDeclarationsVerification::Lire(TexteDeclarationsVerificateursBase());
  }
  GenerateurBaseScolaire::TBaseScolaireRelue Relue;
  GenerateurBaseScolaire::TBaseScolaireRelue::TPretListeBases Pret;
  std::unique_ptr<TDeclarationsVerification> Declarations;
};

TBaseEssai::TBaseEssai() : FEtat(std::make_unique<TEtat>(FichierGenere())) {}

TBaseEssai::~TBaseEssai() = default;

TBaseXiVlm* TBaseEssai::Base() const { return FEtat->Relue.Base(); }

std::string TBaseEssai::VerifierTable(const Chaine& ANomVerificateur, TypeOptionsVerification AOptions) {
  for (const TDeclarationVerificateur& declaration : FEtat->Declarations->Verificateurs()) {
    if (declaration.Completion || declaration.Nom != ANomVerificateur) continue;
    TXiClientServeur_* table = TDeclarationsVerification::TableDeClasse(Base(), declaration.Table);
    if (table == nullptr) throw Exception(u"Table inconnue : " + declaration.Table);
    TVerificateurTable verificateur(Base(), true, table, declaration.Nom, &declaration);
    IPtr<IErreur> erreur;
    verificateur.VerifierSpecifiques(CreerOptionsVerification(AOptions).get(), nullptr, erreur);
    return erreur ? VersUtf8(erreur->GetMessage()) : std::string();
  }
  throw Exception(u"Vérificateur non déclaré : " + ANomVerificateur);
}

TEnregistrement* TEssaiBaseScolaire::FEnregistrement = nullptr;

void TEssaiBaseScolaire::SetUpTestSuite() { FEnregistrement = new TEnregistrement(); }

void TEssaiBaseScolaire::TearDownTestSuite() {
  delete FEnregistrement;
  FEnregistrement = nullptr;
}

void TEssaiBaseScolaire::SetUp() {
  FBase.reset();
  FBase = std::make_unique<TBaseEssai>();
}

void TEssaiBaseScolaire::TearDown() { FBase.reset(); }

uint32_t CreerSansControle(TXiClientServeur_* ATable, void* ARecord) {
  // Far above what the generated base gives out.
  static uint32_t ident = 0x40000000u;
  ++ident;
  std::memcpy(ARecord, &ident, sizeof ident);
  const uint32_t numero = ATable->TXiCourant::Creer(ARecord);
  if (numero == 0) ADD_FAILURE() << "ligne refusée par les index de " << VersUtf8(ATable->ClassName());
  return numero;
}

void ModifierSansControle(TXiClientServeur_* ATable, uint32_t ANumero, void* ARecord) {
  [[maybe_unused]] const bool modifie = ATable->TXiCourant::Modifier(ANumero, ARecord);
  assert(modifie && "une valeur que les index de la table acceptent");
}

uint32_t ArticleDeRang(TXiClientServeur_* ATable, int32_t ARang) {
  TDynArray<uint32_t> numeros;
  ATable->GetNumerosArticles(numeros);
  return ARang >= 0 && ARang < numeros.Length() ? numeros[ARang] : 0;
}

std::string Remplacer(std::string ATexte, std::initializer_list<uint32_t> ANumeros) {
  int32_t rang = 0;
  for (const uint32_t numero : ANumeros) {
    const std::string marque = "{" + std::to_string(rang++) + "}";
    for (size_t position = ATexte.find(marque); position != std::string::npos; position = ATexte.find(marque))
      ATexte.replace(position, marque.size(), std::to_string(numero));
  }
  return ATexte;
}

}  // namespace BaseScolaireVerificationEssai
