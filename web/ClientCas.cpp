#include "web/ClientCas.h"

#include "platform/Exceptions.h"
#include "shell/CustomJournal.h"

MK_DEFINIR_CLASSE(TClientCas, TObject, nullptr)

namespace {
[[noreturn]] void PasEncore() { throw Exception(u"TClientCas: en cours de construction"); }
}  // namespace

namespace {
TFabriqueClientCas& FabriqueProgramme() {
  static TFabriqueClientCas fabrique;
  return fabrique;
}
}  // namespace

void TClientCas::DefinirFabrique(TFabriqueClientCas AFabrique) { FabriqueProgramme() = std::move(AFabrique); }
const TFabriqueClientCas& TClientCas::Fabrique() { return FabriqueProgramme(); }

TClientCas::TClientCas(const TypeParamAuthCas& AParamAuthCas, TCustomJournal* AJournal)
    : FParamAuthCas(AParamAuthCas), FJournal(AJournal) {}

TClientCas::~TClientCas() = default;

Chaine TClientCas::ExtraireTicketCas(Chaine& AUrl) {
  size_t position = AUrl.find(u"?ticket=");
  if (position == Chaine::npos) position = AUrl.find(u"&ticket=");
  if (position == Chaine::npos) return Chaine();
  Chaine ticket = AUrl.substr(position + 8);
  AUrl.resize(position);
  return ticket;
}

void TClientCas::ValiderTicketCas(const Chaine&, const Chaine&, TSuiteValidationCas) { PasEncore(); }
Chaine TClientCas::VerifierSuccesEtIdentifierUtilisateur(const TDocumentXml&, const Chaine&) { PasEncore(); }
bool TClientCas::RedirigerVersServeurCasSiNecessaire(TMkConnexionHttp&, TReponseHttp&, const Chaine&) { PasEncore(); }
std::string TClientCas::CorpsRequeteValidation(const Chaine&, const Chaine&, const Chaine&) { PasEncore(); }
TDocumentXml TClientCas::ChargerReponseSaml(std::string_view) { PasEncore(); }
Chaine TClientCas::LireAttribut(const TDocumentXml&, TypeAttributUtilisateurCas, bool) { PasEncore(); }
Chaine TClientCas::IdentifiantCas(const TDocumentXml&) { PasEncore(); }
TypeProfilsUtilisateurCas TClientCas::ProfilsDesCategories(const TDocumentXml&) { PasEncore(); }
Chaine TClientCas::AttributNom(const TDocumentXml&) { PasEncore(); }
Chaine TClientCas::AttributPrenom(const TDocumentXml&) { PasEncore(); }
Chaine TClientCas::AttributCodePostal(const TDocumentXml&) { PasEncore(); }
TDateTime TClientCas::AttributDateNaissance(const TDocumentXml&) { PasEncore(); }
Chaine TClientCas::AttributIdProduit(const TDocumentXml&) { PasEncore(); }
TypeIdentiteCas TClientCas::LireIdentite(const TDocumentXml&) { PasEncore(); }
std::vector<Chaine> TClientCas::NomsAttributs(const TDocumentXml&) { PasEncore(); }
Chaine TClientCas::PageFrameset(const Chaine&, const Chaine&) { PasEncore(); }
Chaine TClientCas::PageAuthentificationReussie(const Chaine&, const Chaine&, bool) { PasEncore(); }
Chaine TClientCas::PageDoubleAuthentification(const Chaine&, const Chaine&) { PasEncore(); }
Chaine TClientCas::PageDebogage(const Chaine&, const TDocumentXml&) { PasEncore(); }
Chaine TClientCas::PageErreur(const Chaine&) { PasEncore(); }
Chaine TClientCas::PageAccueil(const Chaine&) { PasEncore(); }
Chaine TClientCas::PageEcho(const Chaine&) { PasEncore(); }

void TClientCas::SetErreurServeur(const Chaine& ATexte) {
  Journaliser(u"[" + ClassName() + u"] " + ATexte);
  FErreurServeur = ATexte;
}

void TClientCas::Journaliser(const Chaine& ATexte) {
  if (FJournal) FJournal->EcrireSiActif(ATexte);
}

void TClientCas::ValidationTerminee(TValidationTicketCas*) {}
void TClientCas::ErreurAttributManquant(const TDocumentXml&, const Chaine&) { PasEncore(); }
