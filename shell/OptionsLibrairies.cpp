#include "shell/OptionsLibrairies.h"

#include <set>
#include <vector>

#include "foundation/DialogueAssertion.h"
#include "platform/Assertions.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "shell/RessourcesShell.h"

MK_DEFINIR_CLASSE(DeclOption, TCustomAttribute, nullptr)
MK_DEFINIR_CLASSE(DeclNomOptions, DeclOption, nullptr)

namespace {

MK_OPTION(OptLib_debug, TypeInfo_Boolean, u"active le mode de debug (accès aux menus + infos détaillées)");
MK_OPTION(OptLib_trace_actif, TypeInfo_Boolean, u"activation des traces");
MK_OPTION(OptLib_xi_debugxi, TypeInfo_Boolean, u"debug des xi");
MK_OPTION(OptLib_xi_decalagenumeros, TypeInfo_Boolean,
          u"décalage numéros articles des xi (désactivez pour cacher les bugs)");
MK_OPTION(OptLib_xi_verifximodifie, TypeInfo_Boolean, u"vérification de non validation");
MK_OPTION(OptLib_xi_verifindexes, TypeInfo_Boolean, u"vérification des indexes");
MK_OPTION(OptLib_xi_IgnoreCheckCurrent, TypeInfo_Boolean, u"ignore interdiction usage article \"courant\"");
MK_OPTION(OptLib_assertions_asm_int_3, TypeInfo_TypeOptionAssert, u"Point d'arrêt automatique sur assertion fausse");
MK_OPTION(OptLib_netbase_affichageTrace, TypeInfo_Boolean, u"Affichage du compte rendu de la lecture et écriture");
MK_OPTION(OptLib_database_coutVerificateurs, TypeInfo_Boolean,
          u"Trace dans le journal d'événements du débogueur la durée des vérificateurs les plus coûteux");
MK_OPTION(OptLib_resultatbase_tracer, TypeInfo_Boolean,
          u"Trace dans le journal d'événements du débogueur chaque levée d'un résultat de base");
MK_OPTION(OptLib_resultatbase_tracerpileappel, TypeInfo_Boolean,
          u"Trace dans le journal d'événements du débogueur la pile d'appels après chaque levée d'un résultat de base");
MK_OPTION(OptLib_resultatbase_profondeurpileappels, TypeInfo_Integer,
          u"Profondeur pile d'appels (-1 pour tracer la pile complète)");
MK_OPTION(OptLib_serveurhttp_TracesThreadEcoute, TypeInfo_Boolean,
          u"Active les traces du thread d'écoute du TServeurHttp");
MK_OPTION(OptLib_reseau_TaillePaquetsFlux, TypeInfo_Cardinal,
          u"Taille des \"paquets\" lors de l'envoi de flux (en Ko)");
MK_OPTION(OptLib_reseau_TraceChargementBase, TypeInfo_Cardinal, u"Trace des temps de transfert de flux");
MK_OPTION(OptLib_GestionTransfertFlux_CalculEmpreinteFluxComplet, TypeInfo_Boolean,
          u"Calcule une empreinte du flux complet côté serveur");

MK_TYPEINFO_RECORD(TypeOptionsLibrairiesTrace,
                   MK_CHAMP(TypeOptionsLibrairiesTrace, actif, &TypeInfo_OptLib_trace_actif));
MK_TYPEINFO_RECORD(TypeOptionsLibrairiesXi, MK_CHAMP(TypeOptionsLibrairiesXi, debugxi, &TypeInfo_OptLib_xi_debugxi),
                   MK_CHAMP(TypeOptionsLibrairiesXi, decalagenumeros, &TypeInfo_OptLib_xi_decalagenumeros),
                   MK_CHAMP(TypeOptionsLibrairiesXi, verifximodifie, &TypeInfo_OptLib_xi_verifximodifie),
                   MK_CHAMP(TypeOptionsLibrairiesXi, verifindexes, &TypeInfo_OptLib_xi_verifindexes),
                   MK_CHAMP(TypeOptionsLibrairiesXi, IgnoreCheckCurrent, &TypeInfo_OptLib_xi_IgnoreCheckCurrent));
MK_TYPEINFO_RECORD(TypeOptionsLibrairiesAssertions,
                   MK_CHAMP(TypeOptionsLibrairiesAssertions, asm_int_3, &TypeInfo_OptLib_assertions_asm_int_3));
MK_TYPEINFO_RECORD(TypeOptionsLibrairiesNetbase,
                   MK_CHAMP(TypeOptionsLibrairiesNetbase, affichageTrace, &TypeInfo_OptLib_netbase_affichageTrace));
MK_TYPEINFO_RECORD(TypeOptionsLibrairiesDatabase, MK_CHAMP(TypeOptionsLibrairiesDatabase, coutVerificateurs,
                                                           &TypeInfo_OptLib_database_coutVerificateurs));
MK_TYPEINFO_RECORD(TypeOptionsLibrairiesResultatBase,
                   MK_CHAMP(TypeOptionsLibrairiesResultatBase, tracer, &TypeInfo_OptLib_resultatbase_tracer),
                   MK_CHAMP(TypeOptionsLibrairiesResultatBase, tracerpileappel,
                            &TypeInfo_OptLib_resultatbase_tracerpileappel),
                   MK_CHAMP(TypeOptionsLibrairiesResultatBase, profondeurpileappels,
                            &TypeInfo_OptLib_resultatbase_profondeurpileappels));
MK_TYPEINFO_RECORD(TypeOptionsLibrairiesServeurHttp, MK_CHAMP(TypeOptionsLibrairiesServeurHttp, TracesThreadEcoute,
                                                              &TypeInfo_OptLib_serveurhttp_TracesThreadEcoute));
MK_TYPEINFO_RECORD(TypeOptionsLibrairiesReseau,
                   MK_CHAMP(TypeOptionsLibrairiesReseau, TaillePaquetsFlux, &TypeInfo_OptLib_reseau_TaillePaquetsFlux),
                   MK_CHAMP(TypeOptionsLibrairiesReseau, TraceChargementBase,
                            &TypeInfo_OptLib_reseau_TraceChargementBase));
MK_TYPEINFO_RECORD(TypeOptionsLibrairiesGestionTransfertFlux,
                   MK_CHAMP(TypeOptionsLibrairiesGestionTransfertFlux, CalculEmpreinteFluxComplet,
                            &TypeInfo_OptLib_GestionTransfertFlux_CalculEmpreinteFluxComplet));

inline constexpr TChampTypeInfo TypeOptionsLibrairies_Champs[] = {
    MK_CHAMP(TypeOptionsLibrairies, debug, &TypeInfo_OptLib_debug),
    MK_CHAMP(TypeOptionsLibrairies, trace, &TypeInfo_TypeOptionsLibrairiesTrace),
    MK_CHAMP(TypeOptionsLibrairies, xi, &TypeInfo_TypeOptionsLibrairiesXi),
    MK_CHAMP(TypeOptionsLibrairies, assertions, &TypeInfo_TypeOptionsLibrairiesAssertions),
    MK_CHAMP(TypeOptionsLibrairies, netbase, &TypeInfo_TypeOptionsLibrairiesNetbase),
    MK_CHAMP(TypeOptionsLibrairies, database, &TypeInfo_TypeOptionsLibrairiesDatabase),
    MK_CHAMP(TypeOptionsLibrairies, resultatbase, &TypeInfo_TypeOptionsLibrairiesResultatBase),
    MK_CHAMP(TypeOptionsLibrairies, serveurhttp, &TypeInfo_TypeOptionsLibrairiesServeurHttp),
    MK_CHAMP(TypeOptionsLibrairies, reseau, &TypeInfo_TypeOptionsLibrairiesReseau),
    MK_CHAMP(TypeOptionsLibrairies, GestionTransfertFlux, &TypeInfo_TypeOptionsLibrairiesGestionTransfertFlux)};
inline constexpr TAttributType TypeOptionsLibrairies_Declarations[] = {AttributDeclNomOptions(u"Options Librairies")};
inline constexpr TTypeInfo TypeInfo_TypeOptionsLibrairies_ =
    AvecDeclarations(TypeInfoRecord<TypeOptionsLibrairies>(u"TypeOptionsLibrairies", TypeOptionsLibrairies_Champs),
                     TypeOptionsLibrairies_Declarations);

// The assertion state: the handler kept when the program's was installed,
// and the code addresses of the assertions ignored for good.
struct TEtatAssertions {
  TAssertErrorProc FAncien = nullptr;
  std::set<const void*> FDesactivees;
  OptionsLibrairies::TProposerDebogage FProposer = &DialogueAssertion::ProposerDebogage;
};

TEtatAssertions& Etat() {
  static TEtatAssertions etat;
  return etat;
}

Chaine NomSansDossier(const Chaine& AFichier) {
  const size_t p = AFichier.find_last_of(u"/\\");
  return p == Chaine::npos ? AFichier : AFichier.substr(p + 1);
}

void Dialogue(const Chaine& AMessage, const Chaine& AFichier, int32_t ALigne, const void* AAdresse) {
  TEtatAssertions& etat = Etat();
  if (!etat.FDesactivees.empty() && etat.FDesactivees.count(AAdresse) != 0) return;
  if (DebogueurAttache())
    EnvoyerAuDebogueur(u"Assertion non valide " + AFichier + u"(" + IntToStr(ALigne) + u") :" + AMessage);
  const Chaine localisation = NomSansDossier(AFichier) + u" (ligne " + IntToStr(ALigne) + u")";
  const Chaine texte = Trim(AMessage).empty() ? LoadResString(rsAucunMessageAssertion) : AMessage;
  const Chaine titre =
      AMessage == u"Echec de l'assertion" ? AMessage : LoadResString(rsAssertionNonValide) + localisation;
  const Chaine corps = localisation + u"\r\n\r\n" + texte;
  const Chaine confirmation = LoadResString(rsConfirmerDesactivationAssertion) + u"\r\n\r\n" + AFichier + u"\r\n" +
                              LoadResString(rsLigneAssertion) + IntToStr(ALigne);
  switch (etat.FProposer(titre, corps, confirmation)) {
    case 2:
      etat.FDesactivees.insert(AAdresse);
      break;
    case 1:
      PointArretDebogueur();
      break;
    default:
      break;
  }
}

}  // namespace

TypeOptionsLibrairies GOptionsLibrairies = cOptionsLibrairiesDefaut;
const TTypeInfo& TypeInfo_TypeOptionsLibrairies = TypeInfo_TypeOptionsLibrairies_;

bool LireDeclaration(const TTypeInfo* AType, TClass AClasse, Chaine& ATexte) {
  if (AType == nullptr || AType->Attributs == nullptr) return false;
  for (int32_t i = 0; i < AType->NombreAttributs; ++i) {
    const TAttributType& attribut = AType->Attributs[i];
    if (attribut.Attribut == nullptr || attribut.Attribut() != AClasse || attribut.Valeur == nullptr) continue;
    ATexte = DeclOption(static_cast<const char16_t*>(attribut.Valeur)).FDescr;
    return true;
  }
  return false;
}

namespace OptionsLibrairies {

void InstallerGestionnaireAssertions() {
  TEtatAssertions& etat = Etat();
  etat.FDesactivees.clear();
  if (AssertErrorProc() == &GestionnaireAssertions) return;
  etat.FAncien = AssertErrorProc();
  SetAssertErrorProc(&GestionnaireAssertions);
}

void RetirerGestionnaireAssertions() {
  TEtatAssertions& etat = Etat();
  etat.FDesactivees.clear();
  if (AssertErrorProc() != &GestionnaireAssertions) return;
  SetAssertErrorProc(etat.FAncien);
  etat.FAncien = nullptr;
}

void GestionnaireAssertions(const Chaine& AMessage, const Chaine& AFichier, int32_t ALigne, const void* AAdresse) {
  switch (GOptionsLibrairies.assertions.asm_int_3) {
    case cAssertAsmInt3:
      PointArretDebogueur();
      break;
    case cAssertDialogue:
      Dialogue(AMessage, AFichier, ALigne, AAdresse);
      break;
    case cAssertStd:
    default: {
      const TAssertErrorProc ancien = Etat().FAncien != nullptr ? Etat().FAncien : &AssertionStandard;
      ancien(AMessage, AFichier, ALigne, AAdresse);
      break;
    }
  }
}

int32_t NombreAssertionsDesactivees() { return static_cast<int32_t>(Etat().FDesactivees.size()); }

void SetProposerDebogage(TProposerDebogage AProposer) {
  Etat().FProposer = AProposer != nullptr ? AProposer : &DialogueAssertion::ProposerDebogage;
}

}  // namespace OptionsLibrairies
