#include "tables/structure/TableTrv_PilierDeCompetence.h"

#include "tables/common/CleIndex.h"
#include "tables/common/RechercheSansAccents.h"
#include "tables/common/RessourcesTablesReference.h"

MK_DEFINIR_CLASSE(TXiPilierDeCompetence_Base, TXiClientServeur<TypePilierDeCompetence>, nullptr)
MK_DEFINIR_CLASSE(TXiPilierDeCompetence, TXiPilierDeCompetence_Base, nullptr)

const TResourceString* const TextesPiliersDeCompetenceEnGenre[cNombrePiliersDeCompetenceEnGenre] = {
    &rsPilierLangueFrancaise,     &rsPilierLangueVivante,
    &rsPilierMathematiques,       &rsPilierInformationCommunication,
    &rsPilierCultureHumaniste,    &rsPilierSocialeCivique,
    &rsPilierAutonomieInitiative, &rsPilierCompetencesPersonnalisees};

TXiPilierDeCompetence_Base::TXiPilierDeCompetence_Base() = default;

TXiPilierDeCompetence::TXiPilierDeCompetence() {
  FIndexCode = DeclarerIndex(true, {u"Code"});
  FIndexCodeLibelle = DeclarerIndex(false, {u"Code", u"Libelle"});
  FIndexOrdre = DeclarerIndex(true, {u"Ordre"});
}

uint32_t TXiPilierDeCompetence::NumeroPilierDOrdre(int32_t AOrdre) { return NumeroDeCle(FIndexOrdre, {AOrdre}); }

uint32_t TXiPilierDeCompetence::ChercherParCode(const Chaine& ACode, bool ASansAccents) {
  if (!ASansAccents) return NumeroDeCle(FIndexCode, {ACode});
  return NumeroSansAccents(FIndexCode, {ACode}, true);
}

uint32_t TXiPilierDeCompetence::GetPilierLVE() { return ChercherParCode(cCodePilierLVE, true); }
uint32_t TXiPilierDeCompetence::GetPilierLANGFRANC() { return ChercherParCode(cCodePilierLANGFRANC, true); }
uint32_t TXiPilierDeCompetence::GetPilierMATH() { return ChercherParCode(cCodePilierMATH, true); }
uint32_t TXiPilierDeCompetence::GetPilierINFCOM() { return ChercherParCode(cCodePilierINFCOM, true); }
uint32_t TXiPilierDeCompetence::GetPilierHUMAN() { return ChercherParCode(cCodePilierHUMAN, true); }
uint32_t TXiPilierDeCompetence::GetPilierCIVIQ() { return ChercherParCode(cCodePilierCIVIQ, true); }
uint32_t TXiPilierDeCompetence::GetPilierAUTOINI() { return ChercherParCode(cCodePilierAUTOINI, true); }
uint32_t TXiPilierDeCompetence::GetPilierCSCT() { return ChercherParCode(cCodePilierCSCT, true); }

bool TXiPilierDeCompetence::EstPilierLVE(uint32_t ANumero) { return ANumero == GetPilierLVE(); }
bool TXiPilierDeCompetence::EstPilierLANGFRANC(uint32_t ANumero) { return ANumero == GetPilierLANGFRANC(); }
bool TXiPilierDeCompetence::EstPilierMATH(uint32_t ANumero) { return ANumero == GetPilierMATH(); }
bool TXiPilierDeCompetence::EstPilierINFCOM(uint32_t ANumero) { return ANumero == GetPilierINFCOM(); }
bool TXiPilierDeCompetence::EstPilierHUMAN(uint32_t ANumero) { return ANumero == GetPilierHUMAN(); }
bool TXiPilierDeCompetence::EstPilierCIVIQ(uint32_t ANumero) { return ANumero == GetPilierCIVIQ(); }
bool TXiPilierDeCompetence::EstPilierAUTOINI(uint32_t ANumero) { return ANumero == GetPilierAUTOINI(); }
bool TXiPilierDeCompetence::EstPilierCSCT(uint32_t ANumero) { return ANumero == GetPilierCSCT(); }
bool TXiPilierDeCompetence::EstPilierCSCTAlias(uint32_t ANumero) { return EstPilierCSCT(ANumero); }

Chaine TXiPilierDeCompetence::GetLettrePilier(uint32_t ANumero) {
  // Without this guard 0 would match every pillar the base lacks.
  if (ANumero == 0 || !ArticleExiste(ANumero)) return Chaine();
  if (EstPilierLANGFRANC(ANumero)) return u"F";
  if (EstPilierLVE(ANumero)) return u"V";
  if (EstPilierMATH(ANumero)) return u"M";
  if (EstPilierCSCT(ANumero)) return u"T";
  if (EstPilierINFCOM(ANumero)) return u"C";
  if (EstPilierHUMAN(ANumero)) return u"H";
  if (EstPilierCIVIQ(ANumero)) return u"S";
  if (EstPilierAUTOINI(ANumero)) return u"A";
  return Chaine();
}

bool TXiPilierDeCompetence::EstPilierUtilisateur(uint32_t ANumero) const {
  return EstOrigineCreationDans(*this, ANumero, &TypePilierDeCompetence::OrigineCreation, OCPIL_Utilisateur,
                                OCPIL_Utilisateur);
}

bool TXiPilierDeCompetence::EstCodePersonnalise(uint32_t ANumero) const {
  TypePilierDeCompetence pilier;
  LireArticle(ANumero, pilier);
  static const char16_t* const kCodesReconnus[] = {
      cCodePilierB2ICollege, cCodePilierB2ILycee, cCodePilierLVE,   cCodePilierLANGFRANC, cCodePilierMATH,
      cCodePilierINFCOM,     cCodePilierHUMAN,    cCodePilierCIVIQ, cCodePilierAUTOINI,   cCodePilierCSCT};
  for (const char16_t* code : kCodesReconnus)
    if (pilier.Code == code) return false;
  return true;
}

TypeOrigineCreationPilier TXiPilierDeCompetence::OrigineDeCode(const Chaine& ACode) {
  static const struct {
    const char16_t* Code;
    TypeOrigineCreationPilier Origine;
  } kOrigines[] = {{cCodePilierLVE, OCPIL_LVE_A2},        {cCodePilierLANGFRANC, OCPIL_LANGFRANC},
                   {cCodePilierMATH, OCPIL_MATH},         {cCodePilierINFCOM, OCPIL_INFCOM},
                   {cCodePilierB2ICollege, OCPIL_INFCOM}, {cCodePilierB2ILycee, OCPIL_INFCOM},
                   {cCodePilierHUMAN, OCPIL_HUMAN},       {cCodePilierCIVIQ, OCPIL_CIVIQ},
                   {cCodePilierAUTOINI, OCPIL_AUTOINI},   {cCodePilierCSCT, OCPIL_CSCT}};
  for (const auto& origine : kOrigines)
    if (ACode == origine.Code) return origine.Origine;
  return OCPIL_Utilisateur;
}

TypeListeCardinal TXiPilierDeCompetence::GetPiliersPredefinis() {
  const uint32_t piliers[] = {GetPilierLANGFRANC(), GetPilierLVE(),   GetPilierMATH(),   GetPilierINFCOM(),
                              GetPilierHUMAN(),     GetPilierCIVIQ(), GetPilierAUTOINI()};
  TypeListeCardinal liste;
  for (uint32_t numero : piliers)
    if (numero != 0) liste.Ajouter(numero);
  return liste;
}

TypeListeCardinal TXiPilierDeCompetence::GetPiliersINFCOM() {
  TypeListeCardinal liste;
  const uint32_t numero = GetPilierINFCOM();
  if (numero != 0) liste.Ajouter(numero);
  return liste;
}

TypeListeCardinal TXiPilierDeCompetence::GetPiliersParOrdre() {
  TDynArray<uint32_t> numeros;
  FIndexOrdre->GetNumeros(numeros);
  TypeListeCardinal liste;
  for (int32_t i = 0; i < numeros.Length(); ++i) liste.Ajouter(numeros[i]);
  return liste;
}
