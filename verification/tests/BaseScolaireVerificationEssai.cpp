#include "verification/tests/BaseScolaireVerificationEssai.h"

#include <cassert>
#include <cstring>

#include "base/BaseXiVlm.h"
#include "datacore/NetBase.h"
#include "datacore/XiClientServeur.h"
#include "datacore/XiCourant.h"
#include "foundation/Erreur.h"
#include "platform/Exceptions.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/VerificateurTable.h"
#include "verification/tests/BaseScolaireVerifieeEssai.h"

namespace BaseScolaireVerificationEssai {

TEnregistrement::TEnregistrement() { TFabriqueVerificateurBaseVlm::Enregistrer(); }

TEnregistrement::~TEnregistrement() { TFabriqueVerificateurBaseVlm::Retirer(); }

// The program's generated base, read anew as the business checks' tests
// read it.
struct TBaseEssai::TEtat {
  BaseScolaireVerifieeEssai::TBaseScolaireVerifiee Lue;
  // Only read: the program's own, read once.
  const TDeclarationsVerification* Declarations = &BaseScolaireVerifieeEssai::DeclarationsLuesUneFois();
};

TBaseEssai::TBaseEssai() : FEtat(std::make_unique<TEtat>()) {}

TBaseEssai::~TBaseEssai() = default;

TBaseXiVlm* TBaseEssai::Base() const { return &FEtat->Lue.Base(); }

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
  return BaseScolaireVerifieeEssai::Article(ATable, ARang);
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
