#include "services/communication/ImplServiceCP_Entete.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "tables/communication/TableTrv_Entete.h"

MK_DEFINIR_CLASSE(TServiceEnteteCP, TServiceCP, nullptr)

namespace {

// The position in a five-line (or two-font) array of the 1-based AIndex,
// or -1 when AIndex is outside 1 to ANombre.
int32_t Position(uint32_t AIndex, uint32_t ANombre) {
  return AIndex >= 1 && AIndex <= ANombre ? static_cast<int32_t>(AIndex - 1) : -1;
}

}  // namespace

TServiceEnteteCP::TServiceEnteteCP(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase, TNetBase*)
    : TServiceCP(AListe, ABase) {}

void TServiceEnteteCP::EnregistrerProxies() { EnregistrerAuto(DescriptionServiceEnteteCP, cMasqueTousClients); }

bool TServiceEnteteCP::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TServiceEnteteCP, IServiceEnteteCP>(this, AIID, AObj) ||
         TServiceCP::ChercherInterface(AIID, AObj);
}

TXiEntete& TServiceEnteteCP::Table() const { return *BaseTrv().XiEntete(); }

void TServiceEnteteCP::Changer(uint32_t ANumeroEntete, const std::function<void(TypeEnteteCP&)>& AChangement) {
  Modification(Table(), ANumeroEntete, AChangement);
}

void TServiceEnteteCP::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Table(), [&](TypeEnteteCP& AEntete) { AEntete.Libelle = ALibelle; });
}

void TServiceEnteteCP::ModifierLibelle(uint32_t ANumeroEntete, const Chaine& ALibelle) {
  ModificationChamp(Table(), ANumeroEntete, &TypeEnteteCP::Libelle, ALibelle);
}

void TServiceEnteteCP::ModifierAfficherLeLogo(uint32_t ANumeroEntete, bool AAfficherLeLogo) {
  Changer(ANumeroEntete, [&](TypeEnteteCP& AEntete) { AEntete.AfficherLeLogo = AAfficherLeLogo; });
}

void TServiceEnteteCP::ModifierTailleR(uint32_t ANumeroEntete, uint32_t ATailleR) {
  ModificationChamp(Table(), ANumeroEntete, &TypeEnteteCP::TailleR, ATailleR);
}

void TServiceEnteteCP::ModifierTailleB(uint32_t ANumeroEntete, uint32_t ATailleB) {
  ModificationChamp(Table(), ANumeroEntete, &TypeEnteteCP::TailleB, ATailleB);
}

void TServiceEnteteCP::ModifierAfficherLeTexte(uint32_t ANumeroEntete, bool AAfficherLeTexte) {
  Changer(ANumeroEntete, [&](TypeEnteteCP& AEntete) { AEntete.AfficherLeTexte = AAfficherLeTexte; });
}

void TServiceEnteteCP::ModifierProportions(uint32_t ANumeroEntete, bool AProportions) {
  Changer(ANumeroEntete, [&](TypeEnteteCP& AEntete) { AEntete.Proportions = AProportions; });
}

void TServiceEnteteCP::ModifierAffichageADroite(uint32_t ANumeroEntete, bool AAffichageADroite) {
  Changer(ANumeroEntete, [&](TypeEnteteCP& AEntete) { AEntete.AffichageADroite = AAffichageADroite; });
}

void TServiceEnteteCP::ModifierAffichageCadre(uint32_t ANumeroEntete, bool AAffichageCadre) {
  Changer(ANumeroEntete, [&](TypeEnteteCP& AEntete) { AEntete.AffichageCadre = AAffichageCadre; });
}

// The indexed changes: an index out of range returns before any check, so
// that even a missing header raises nothing.

void TServiceEnteteCP::ModifierTexte(uint32_t ANumeroEntete, uint32_t AIndex, const Chaine& ATexte) {
  const int32_t i = Position(AIndex, cNombreLignes);
  if (i < 0) return;
  Changer(ANumeroEntete, [&](TypeEnteteCP& AEntete) { AEntete.Texte[i] = ATexte; });
}

void TServiceEnteteCP::ModifierAutorisationTexte(uint32_t ANumeroEntete, uint32_t AIndex, bool AAutorisationTexte) {
  const int32_t i = Position(AIndex, cNombreLignes);
  if (i < 0) return;
  Changer(ANumeroEntete, [&](TypeEnteteCP& AEntete) { AEntete.AutorisationTexte[i] = AAutorisationTexte; });
}

void TServiceEnteteCP::ModifierPolice(uint32_t ANumeroEntete, uint32_t AIndex, const Chaine& APolice) {
  const int32_t i = Position(AIndex, cNombrePolices);
  if (i < 0) return;
  Changer(ANumeroEntete, [&](TypeEnteteCP& AEntete) { AEntete.Police[i] = APolice; });
}

void TServiceEnteteCP::ModifierHeight(uint32_t ANumeroEntete, uint32_t AIndex, uint16_t AHeight) {
  const int32_t i = Position(AIndex, cNombreLignes);
  if (i < 0) return;
  Changer(ANumeroEntete, [&](TypeEnteteCP& AEntete) { AEntete.Height[i] = AHeight; });
}

void TServiceEnteteCP::ModifierStyle(uint32_t ANumeroEntete, uint32_t AIndex, uint16_t AStyle) {
  const int32_t i = Position(AIndex, cNombreLignes);
  if (i < 0) return;
  Changer(ANumeroEntete, [&](TypeEnteteCP& AEntete) { AEntete.Style[i] = AStyle; });
}

void TServiceEnteteCP::ModifierCouleur(uint32_t ANumeroEntete, uint32_t AIndex, int32_t ACouleur) {
  const int32_t i = Position(AIndex, cNombreLignes);
  if (i < 0) return;
  Changer(ANumeroEntete, [&](TypeEnteteCP& AEntete) { AEntete.Couleur[i] = ACouleur; });
}

void TServiceEnteteCP::ModifierAlignementTexte(uint32_t ANumeroEntete, TypeAlignementTexte AAlignementTexte) {
  ModificationChamp(Table(), ANumeroEntete, &TypeEnteteCP::AlignementTexte, AAlignementTexte);
}

void TServiceEnteteCP::ModifierLogo(uint32_t ANumeroEntete, const TByteDynArray& ALogo) {
  ModificationChamp(Table(), ANumeroEntete, &TypeEnteteCP::Logo, ALogo);
}

void TServiceEnteteCP::SupprimerLogo(uint32_t ANumeroEntete) {
  Changer(ANumeroEntete, [](TypeEnteteCP& AEntete) { AEntete.Logo.clear(); });
}

void TServiceEnteteCP::_Supprimer(uint32_t ANumeroEntete) {
  VerifierArticleSupprimable(&Table(), ANumeroEntete);
  DansTransaction([&] { TServiceLocal::Suppression(Table(), ANumeroEntete, Controle::Aucun); });
}

IPtr<IResultat> TServiceEnteteCP::_SupprimerTableau(TOpenArray<uint32_t> ATableauEntetes,
                                                    TypeOptionOperationTableau AOption) {
  return TServiceLocal::OperationTableau(GenreTableau::Suppression, Comptage::Succes, Table(), ATableauEntetes, AOption,
                                         [&](uint32_t ANumero) { _Supprimer(ANumero); });
}

void TServiceEnteteCP::CreerSurModele(TypeEnteteCP& AEntete, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Table(), AEntete);
}

void TServiceEnteteCP::ModifierSurModele(uint32_t ANumeroEntete, TypeEnteteCP& AEntete) {
  RemplacementSurModele(Table(), ANumeroEntete, AEntete);
}
