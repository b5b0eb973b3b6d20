#include "tools/VerificationBase/VerificationBase.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <system_error>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeNetBases.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/I_Resultat.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/OperationsFichiers.h"
#include "services/registry/ProxiesServicesLocaux.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FabriqueVerificateurBaseVlm.h"
#include "verification/OptionsVerification.h"
#include "verification/RapportVerificationTable.h"
#include "verification/VerificateurBase.h"

namespace VerificationBase {

namespace {

namespace fs = std::filesystem;

fs::path Chemin(const Chaine& AChemin) { return fs::path(VersUtf8(AChemin)); }

bool MemeFichier(const Chaine& A, const Chaine& B) {
  std::error_code code;
  const fs::path a = fs::weakly_canonical(Chemin(A), code);
  const fs::path b = fs::weakly_canonical(Chemin(B), code);
  return a == b;
}

void Arbre(const IPtr<IResultat>& AResultat, int32_t AProfondeur, std::string& ATexte);

// The error and what it holds, one line a node.
void LeverSiErreur(const IPtr<IResultat>& AErreur, const Chaine& ATitre) {
  if (!AErreur || !AErreur->EstErreur()) return;
  std::string texte;
  Arbre(AErreur, 0, texte);
  while (!texte.empty() && texte.back() == '\n') texte.pop_back();
  throw Exception(ATitre + u" : " + DepuisUtf8(texte));
}

// A node's message, one line of the report a line of the message (CR LF or
// LF in it), each at the node's indentation. A table's report names, before
// each line, the table and the article the line speaks of.
void Arbre(const IPtr<IResultat>& AResultat, int32_t AProfondeur, std::string& ATexte) {
  const std::string retrait(2 * static_cast<size_t>(AProfondeur), ' ');
  if (const auto* rapport = dynamic_cast<const TErreurRapportTable*>(AResultat.get())) {
    for (const TLigneRapportTable& ligne : rapport->Lignes()) {
      // The empty lines a report leaves between its parts say nothing.
      if (ligne.Texte.empty()) continue;
      ATexte += retrait +
                (ligne.Entete ? std::string() : ContexteDeLigne(rapport->Table(), ligne.Numero, ligne.Ident)) +
                VersUtf8(ligne.Texte) + "\n";
    }
  } else {
    const std::vector<TLigneTexte> lignes = LignesDuTexte(AResultat->GetMessage());
    if (lignes.empty()) ATexte += retrait + "\n";
    for (const TLigneTexte& ligne : lignes) ATexte += retrait + VersUtf8(ligne.Texte) + "\n";
  }
  const IResultats fils = AResultat->GetResultats();
  for (int32_t i = 0; i < fils.Length(); ++i) Arbre(fils[i], AProfondeur + 1, ATexte);
}

}  // namespace

std::string ContexteDeLigne(const Chaine& ATable, uint32_t ANumero, uint32_t AIdent) {
  std::string contexte = "Table " + VersUtf8(ATable);
  if (ANumero != 0) contexte += " ArticleNumero " + std::to_string(ANumero) + " Ident " + std::to_string(AIdent);
  return contexte + " : ";
}

std::string SansContexte(const std::string& ALigne) {
  const size_t debut = ALigne.find_first_not_of(' ');
  if (debut == std::string::npos) return std::string();
  const std::string ligne = ALigne.substr(debut);
  const size_t fin = ligne.find(" : ");
  if (ligne.rfind("Table ", 0) != 0 || fin == std::string::npos) return ligne;
  return ligne.substr(fin + 3);
}

TBaseFichier::TBaseFichier(const Chaine& AFichier, bool AEcriture, int32_t ANumero)
    : FPersonnalisation(new TPersonnalisationViraMelEssai()),
      FBaseXi(TBaseXi::Creer<TBaseXiVlm>(ANumero)),
      FNumero(ANumero) {
  FBase =
      std::make_unique<TNetBaseClientServeurVLM>(ANumero, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(),
                                                 nullptr, FPersonnalisation->CommeInterface(), 0, FBaseXi.get());
  IPtr<IResultat> erreur;
  try {
    FBase->Ouvrir(AFichier, {AEcriture ? GOF_LectureEcriture : GOF_LectureSeule}, erreur, nullptr, 0, 0, nullptr);
  } catch (const Exception& e) {
    throw Exception(u"Lecture de la base " + AFichier + u" impossible : " + e.Message());
  }
  LeverSiErreur(erreur, u"Lecture de la base " + AFichier);
  FBase->SetProxiesLocaux(new TProxiesServicesLocauxVlm(FBaseXi.get(), FBase.get()));
  TypeCoupleBaseXiNetBase couple;
  couple.NetBase = FBase.get();
  couple.BaseXi = FBaseXi.get();
  ListeNetBases::ListeNetBases()->AjouterNetBase(FNumero, couple);
  FDansLaListe = true;
}

TBaseFichier::~TBaseFichier() {
  if (FDansLaListe) ListeNetBases::ListeNetBases()->RetirerNetBase(FNumero);
  FBase->FermerBase(false, 0, nullptr, 0);
  FBase.reset();
  FBaseXi.reset();
}

void TBaseFichier::Enregistrer() {
  IPtr<IResultat> erreur;
  FBase->Enregistrer(0, 0, erreur, nullptr, 0, nullptr);
  LeverSiErreur(erreur, u"Écriture de la base");
}

std::string VerifierBase(TBaseFichier& ABase, int32_t AOption, const TDeclarationsVerification& ADeclarations) {
  const std::unique_ptr<TVerificateurBase> verificateur(
      TVerificateurBase::Creer<TVerificateurBaseVlm>(ABase.BaseXi(), OV_AvecMessage, &ADeclarations));
  IPtr<IErreur> erreur;
  verificateur->Verifier(CreerOptionsVerification(static_cast<TypeOptionsVerification>(AOption)).get(), erreur);
  std::string rapport;
  if (erreur) Arbre(erreur, 0, rapport);
  return rapport;
}

TResultatVerificationBase Verifier(const TOptionsVerificationBase& AOptions) {
  if (AOptions.Option != 12 && AOptions.Option != 13)
    throw Exception(u"Option de vérification inconnue : " + IntToStr(AOptions.Option) + u" (12 ou 13)");
  if (AOptions.Base.empty()) throw Exception(u"Aucune base à vérifier");
  std::error_code code;
  if (!fs::is_regular_file(Chemin(AOptions.Base), code)) throw Exception(u"Base introuvable : " + AOptions.Base);
  const bool corriger = AOptions.Option == 13;
  const bool surPlace = corriger && (AOptions.Sortie.empty() || MemeFichier(AOptions.Sortie, AOptions.Base));
  if (corriger && surPlace && !AOptions.EcraserBase)
    throw Exception(AOptions.Sortie.empty() ? Chaine(u"L'option 13 demande la base corrigée à écrire (--sortie)")
                                            : u"La base corrigée écraserait la base lue : " + AOptions.Sortie);
  if (!AOptions.Rapport.empty() &&
      (MemeFichier(AOptions.Rapport, AOptions.Base) || (corriger && MemeFichier(AOptions.Rapport, AOptions.Sortie))))
    throw Exception(u"Le rapport écraserait une base : " + AOptions.Rapport);

  GenerateurBaseScolaire::PreparerProgramme();
  // The program's declarations, checked as at its start, with the
  // corrections after a load.
  TFabriqueVerificateurBaseVlm::Enregistrer();
  struct TRetrait {
    ~TRetrait() { TFabriqueVerificateurBaseVlm::Retirer(); }
  } retrait;
  const std::unique_ptr<TDeclarationsVerification> declarations =
      TDeclarationsVerification::Lire(TexteDeclarationsVerificateursBase());

  // The corrected base is written over a copy of the input, made once
  // the input has been read whole: a base that cannot be read writes
  // nothing (and leaves a file already at that path alone).
  const bool copie = corriger && !surPlace;
  if (copie) {
    { const TBaseFichier lue(AOptions.Base, false); }
    std::error_code erreurCopie;
    fs::copy_file(Chemin(AOptions.Base), Chemin(AOptions.Sortie), fs::copy_options::overwrite_existing, erreurCopie);
    if (erreurCopie)
      throw Exception(u"Écriture de la base " + AOptions.Sortie + u" impossible : " +
                      DepuisUtf8(erreurCopie.message()));
  }
  TResultatVerificationBase resultat;
  try {
    TBaseFichier base(copie ? AOptions.Sortie : AOptions.Base, corriger);
    resultat.Rapport = VerifierBase(base, AOptions.Option, *declarations);
    if (corriger) {
      base.Enregistrer();
      resultat.BaseEcrite = copie ? AOptions.Sortie : AOptions.Base;
    }
  } catch (...) {
    std::error_code ignore;
    if (copie) fs::remove(Chemin(AOptions.Sortie), ignore);
    throw;
  }
  if (!AOptions.Rapport.empty() && !EcrireFichierAtomique(AOptions.Rapport, resultat.Rapport, false))
    throw Exception(u"Écriture du rapport impossible : " + AOptions.Rapport);
  return resultat;
}

}  // namespace VerificationBase
