#include "storage/RessourcesStockage.h"

const TResourceString rsStockageErreurConversionDeserialisation{"stockage.ErreurConversionDeserialisation",
                                                               u"Erreur conversion déserialisation %s"};
const TResourceString rsStockageErreurConversionSerialisation{"stockage.ErreurConversionSerialisation",
                                                             u"Erreur conversion sérialisation %s"};
const TResourceString rsStockageTableObsoleteSupprimee{"stockage.TableObsoleteSupprimee",
                                                      u"Table obsolète et supprimée"};
const TResourceString rsStockageArticleInexistant{"stockage.ArticleInexistant", u"Article inexistant %s"};
const TResourceString rsStockageReferenceIdent{"stockage.ReferenceIdent", u"%s - IDENT = %d"};
const TResourceString rsStockageReferenceNumero{"stockage.ReferenceNumero", u"%s - Numero = %d"};

const TResourceString rsStockageChainePrefixeeIncomplete{
    "stockage.ChainePrefixeeIncomplete",
    u"Chaîne préfixée incomplète : %0:d caractères annoncés, %1:d présents"};
const TResourceString rsStockagePositionMappingHorsLimites{"stockage.PositionMappingHorsLimites",
                                                           u"Position %0:d hors des limites du mapping (0..%1:d)"};
const TResourceString rsStockageCleMappingPresente{"stockage.CleMappingPresente",
                                                   u"La clé \"%s\" est déjà présente dans le mapping"};

const TResourceString rsStockageRegimeDemiPensionnaire{"stockage.RegimeDemiPensionnaire", u"DEMI-PENSIONNAIRE"};
const TResourceString rsStockageRegimeExterne{"stockage.RegimeExterne", u"EXTERNE"};
const TResourceString rsStockageRegimeInterne{"stockage.RegimeInterne", u"INTERNE"};
const TResourceString rsStockageCodeAlternanceH{"stockage.CodeAlternanceH", u"H"};
const TResourceString rsStockageCodeAlternanceQ{"stockage.CodeAlternanceQ", u"Q"};
const TResourceString rsStockageCodeAlternanceQ1{"stockage.CodeAlternanceQ1", u"Q1"};
const TResourceString rsStockageCodeAlternanceQ2{"stockage.CodeAlternanceQ2", u"Q2"};
const TResourceString rsStockageEvolutionInconnue{"stockage.EvolutionInconnue",
                                                  u"Evolution inconnue %d : l'appréciation est lue sans évolution"};

const TResourceString rsStockageSitePrincipal{"stockage.SitePrincipal", u"Principal"};
const TResourceString rsStockageStatutDefinitif{"stockage.StatutDefinitif", u"Définitif"};
const TResourceString rsStockageStatutProvisoire{"stockage.StatutProvisoire", u"Provisoire"};
const TResourceString rsStockageVlmActionDeSuiviTelephone{"stockage.VlmActionDeSuiviTelephone", u"Téléphone"};
const TResourceString rsStockageVlmActionDeSuiviCourrier{"stockage.VlmActionDeSuiviCourrier", u"Courrier"};
const TResourceString rsStockageVlmActionDeSuiviFax{"stockage.VlmActionDeSuiviFax", u"Fax"};
const TResourceString rsStockageVlmActionDeSuiviMail{"stockage.VlmActionDeSuiviMail", u"E-mail"};
const TResourceString rsStockageVlmActionDeSuiviEntretien{"stockage.VlmActionDeSuiviEntretien", u"Entretien"};
const TResourceString rsStockageVlmActionDeSuiviSMS{"stockage.VlmActionDeSuiviSMS", u"SMS"};
const TResourceString rsStockageVlmActionDeSuiviCodeTelephone{"stockage.VlmActionDeSuiviCodeTelephone", u"Tél"};
const TResourceString rsStockageVlmActionDeSuiviCodeCourrier{"stockage.VlmActionDeSuiviCodeCourrier", u"Cou"};
const TResourceString rsStockageVlmActionDeSuiviCodeFax{"stockage.VlmActionDeSuiviCodeFax", u"Fax"};
const TResourceString rsStockageVlmActionDeSuiviCodeMail{"stockage.VlmActionDeSuiviCodeMail", u"Mail"};
const TResourceString rsStockageVlmActionDeSuiviCodeEntretien{"stockage.VlmActionDeSuiviCodeEntretien", u"Entr"};
const TResourceString rsStockageVlmActionDeSuiviCodeSMS{"stockage.VlmActionDeSuiviCodeSMS", u"SMS"};

const TResourceString rsStockageValeurEnumerationInconnue{"stockage.ValeurEnumerationInconnue",
                                                          u"Valeur %0:d inconnue pour le champ %1:s"};

const TResourceString rsStockageIndividuInexistant{"stockage.IndividuInexistant", u"Individu inexistant"};
const TResourceString rsStockageModeleLeconDuJour{"stockage.ModeleLeconDuJour", u"Leçon du jour"};
const TResourceString rsStockageModeleRevisions{"stockage.ModeleRevisions", u"Révisions"};
const TResourceString rsStockageModeleChapitre{"stockage.ModeleChapitre", u"Chapitre"};
const TResourceString rsStockageModeleExercices{"stockage.ModeleExercices", u"Exercices n°"};
const TResourceString rsStockageModeleRedaction{"stockage.ModeleRedaction", u"Rédaction"};
const TResourceString rsStockagePeriodeAnneeComplete{"stockage.PeriodeAnneeComplete", u"  Année Complète"};
const TResourceString rsStockageLibelleCoursGeneral{"stockage.LibelleCoursGeneral", u"Cours général"};
const TResourceString rsStockageLibelleCoursTD{"stockage.LibelleCoursTD", u"Travaux dirigés"};
const TResourceString rsStockageLibelleCoursTP{"stockage.LibelleCoursTP", u"Travaux pratiques"};

const TResourceString rsStockageOrigineCreationInconnue{"stockage.OrigineCreationInconnue",
                                                        u"Origine de création inconnue %d : l'article est lu comme créé par un utilisateur"};
const TResourceString rsStockageMetaMatiereFrancais{"stockage.MetaMatiereFrancais", u"FRANCAIS"};
const TResourceString rsStockageMetaMatiereFrancaisLong{"stockage.MetaMatiereFrancaisLong", u"FRANCAIS"};
const TResourceString rsStockageMetaMatiereMathematiques{"stockage.MetaMatiereMathematiques", u"MATHEMATIQUES"};
const TResourceString rsStockageMetaMatiereMathematiquesLong{"stockage.MetaMatiereMathematiquesLong", u"MATHEMATIQUES"};
const TResourceString rsStockageMetaMatiereLV1{"stockage.MetaMatiereLV1", u"LV1"};
const TResourceString rsStockageMetaMatiereLV1Long{"stockage.MetaMatiereLV1Long", u"PREMIERE LANGUE VIVANTE"};
const TResourceString rsStockageMetaMatiereSVT{"stockage.MetaMatiereSVT", u"SVT"};
const TResourceString rsStockageMetaMatiereSVTLong{"stockage.MetaMatiereSVTLong", u"SCIENCES DE LA VIE ET DE LA TERRE"};
const TResourceString rsStockageMetaMatierePhysiqueChimie{"stockage.MetaMatierePhysiqueChimie", u"PHYSIQUE-CHIMIE"};
const TResourceString rsStockageMetaMatierePhysiqueChimieLong{"stockage.MetaMatierePhysiqueChimieLong", u"PHYSIQUE-CHIMIE"};
const TResourceString rsStockageMetaMatiereEPS{"stockage.MetaMatiereEPS", u"EPS"};
const TResourceString rsStockageMetaMatiereEPSLong{"stockage.MetaMatiereEPSLong", u"EDUCATION PHYSIQUE ET SPORTIVE"};
const TResourceString rsStockageMetaMatiereArtsPlastiques{"stockage.MetaMatiereArtsPlastiques", u"ARTS PLASTIQUES"};
const TResourceString rsStockageMetaMatiereArtsPlastiquesLong{"stockage.MetaMatiereArtsPlastiquesLong", u"ARTS PLASTIQUES"};
const TResourceString rsStockageMetaMatiereEducationMusicale{"stockage.MetaMatiereEducationMusicale", u"EDUCATION MUSICALE"};
const TResourceString rsStockageMetaMatiereEducationMusicaleLong{"stockage.MetaMatiereEducationMusicaleLong", u"EDUCATION MUSICALE"};
const TResourceString rsStockageMetaMatiereTechnologie{"stockage.MetaMatiereTechnologie", u"TECHNOLOGIE"};
const TResourceString rsStockageMetaMatiereTechnologieLong{"stockage.MetaMatiereTechnologieLong", u"TECHNOLOGIE"};
const TResourceString rsStockageMetaMatiereLV2{"stockage.MetaMatiereLV2", u"LV2"};
const TResourceString rsStockageMetaMatiereLV2Long{"stockage.MetaMatiereLV2Long", u"DEUXIEME LANGUE VIVANTE"};
const TResourceString rsStockageMetaMatiereLatin{"stockage.MetaMatiereLatin", u"LATIN"};
const TResourceString rsStockageMetaMatiereLatinLong{"stockage.MetaMatiereLatinLong", u"OPTION FACULTATIVE"};
const TResourceString rsStockageMetaMatiereGrec{"stockage.MetaMatiereGrec", u"GREC"};
const TResourceString rsStockageMetaMatiereGrecLong{"stockage.MetaMatiereGrecLong", u"OPTION FACULTATIVE"};
const TResourceString rsStockageMetaMatiereLangueRegionale{"stockage.MetaMatiereLangueRegionale", u"LANGUE REGIONALE"};
const TResourceString rsStockageMetaMatiereLangueRegionaleLong{"stockage.MetaMatiereLangueRegionaleLong", u"OPTION FACULTATIVE"};
const TResourceString rsStockageMetaMatiereHistoireGeographie{"stockage.MetaMatiereHistoireGeographie", u"HISTOIRE-GEOGRAPHIE"};
const TResourceString rsStockageMetaMatiereHistoireGeographieLong{"stockage.MetaMatiereHistoireGeographieLong", u"HISTOIRE-GEOGRAPHIE"};
const TResourceString rsStockageMetaMatiereEducationCivique{"stockage.MetaMatiereEducationCivique", u"EDUCATION CIVIQUE"};
const TResourceString rsStockageMetaMatiereEducationCiviqueLong{"stockage.MetaMatiereEducationCiviqueLong", u"EDUCATION CIVIQUE"};
const TResourceString rsStockageMetaMatiereSciencesPhysiques{"stockage.MetaMatiereSciencesPhysiques", u"SCIENCES PHYSIQUES"};
const TResourceString rsStockageMetaMatiereSciencesPhysiquesLong{"stockage.MetaMatiereSciencesPhysiquesLong", u"SCIENCES PHYSIQUES"};
const TResourceString rsStockageMetaMatiereVieSocialeEtPprofessionnelle{"stockage.MetaMatiereVieSocialeEtPprofessionnelle", u"PREVENTION SANTE ENVIRONNEMENT"};
const TResourceString rsStockageMetaMatiereVieSocialeEtPprofessionnelleLong{"stockage.MetaMatiereVieSocialeEtPprofessionnelleLong", u"PREVENTION SANTE ENVIRONNEMENT"};
const TResourceString rsStockageMetaMatiereEducationArtistique{"stockage.MetaMatiereEducationArtistique", u"EDUCATION ARTISTIQUE"};
const TResourceString rsStockageMetaMatiereEducationArtistiqueLong{"stockage.MetaMatiereEducationArtistiqueLong", u"EDUCATION ARTISTIQUE"};
const TResourceString rsStockageMetaMatiereHistGeoEdCivique{"stockage.MetaMatiereHistGeoEdCivique", u"HIST-GEO-ED.CIVIQUE"};
const TResourceString rsStockageMetaMatiereHistGeoEdCiviqueLong{"stockage.MetaMatiereHistGeoEdCiviqueLong", u"HISTOIRE GEOGRAPHIE - EDUCATION CIVIQUE"};
const TResourceString rsStockageMetaMatiereEconomieFamillialeEtSociale{"stockage.MetaMatiereEconomieFamillialeEtSociale", u"ECONOMIE FAMILIALE ET SOCIALE"};
const TResourceString rsStockageMetaMatiereEconomieFamillialeEtSocialeLong{"stockage.MetaMatiereEconomieFamillialeEtSocialeLong", u"ECONOMIE FAMILIALE ET SOCIALE"};
const TResourceString rsStockageMetaMatiereEducationSocioCulturelle{"stockage.MetaMatiereEducationSocioCulturelle", u"EDUCATION SOCIO-CULTURELLE"};
const TResourceString rsStockageMetaMatiereEducationSocioCulturelleLong{"stockage.MetaMatiereEducationSocioCulturelleLong", u"EDUCATION SOCIO-CULTURELLE"};
const TResourceString rsStockageMetaMatiereSciencesBiologiques{"stockage.MetaMatiereSciencesBiologiques", u"TECHNO. SC. BIOLOGIQUES SC. PHYSIQUES"};
const TResourceString rsStockageMetaMatiereSciencesBiologiquesLong{"stockage.MetaMatiereSciencesBiologiquesLong", u"TECHNO. SC. BIOLOGIQUES ET SC. PHYSIQUES"};
const TResourceString rsStockageMetaMatiereSectTechnAgricTert{"stockage.MetaMatiereSectTechnAgricTert", u"SECT.TECHN.AGRIC.TERT."};
const TResourceString rsStockageMetaMatiereSectTechnAgricTertLong{"stockage.MetaMatiereSectTechnAgricTertLong", u"TECHNO. SC. BIOLOGIQUES, TECHN. AGRICOLES ET AGROALI. ACT. TERTIAIRES"};
const TResourceString rsStockageMetaMatiereDecouvProfession6H{"stockage.MetaMatiereDecouvProfession6H", u"DECOUV. PROFESSION. 6H"};
const TResourceString rsStockageMetaMatiereDecouvProfession6HLong{"stockage.MetaMatiereDecouvProfession6HLong", u"DECOUVERTE PROFESSIONNELLE 6H"};
const TResourceString rsStockageMetaMatiereDecouvProfession3H{"stockage.MetaMatiereDecouvProfession3H", u"DECOUV. PROFESSION. 3H"};
const TResourceString rsStockageMetaMatiereDecouvProfession3HLong{"stockage.MetaMatiereDecouvProfession3HLong", u"OPTION FACULTATIVE"};
const TResourceString rsStockageMetaMatiereVieScolaire{"stockage.MetaMatiereVieScolaire", u"VIE SCOLAIRE"};
const TResourceString rsStockageMetaMatiereVieScolaireLong{"stockage.MetaMatiereVieScolaireLong", u"VIE SCOLAIRE"};
const TResourceString rsStockageMetaMatiereB2I{"stockage.MetaMatiereB2I", u"B2I"};
const TResourceString rsStockageMetaMatiereB2ILong{"stockage.MetaMatiereB2ILong", u"B2I"};
const TResourceString rsStockageMetaMatiereNiveauA2EnLangueEtrangere{"stockage.MetaMatiereNiveauA2EnLangueEtrangere", u"NIVEAU A2 EN LANGUE ETRANGERE"};
const TResourceString rsStockageMetaMatiereNiveauA2EnLangueEtrangereLong{"stockage.MetaMatiereNiveauA2EnLangueEtrangereLong", u"NIVEAU A2 EN LANGUE"};
const TResourceString rsStockageMetaMatiereNiveauA2EnLangueRegionale{"stockage.MetaMatiereNiveauA2EnLangueRegionale", u"NIVEAU A2 EN LANGUE REGIONALE"};
const TResourceString rsStockageMetaMatiereNiveauA2EnLangueRegionaleLong{"stockage.MetaMatiereNiveauA2EnLangueRegionaleLong", u"NIVEAU A2 EN LANGUE REGIONALE"};
const TResourceString rsStockagePoleArtistique{"stockage.PoleArtistique", u"Pôle artistique"};
const TResourceString rsStockagePoleLitteraire{"stockage.PoleLitteraire", u"Pôle littéraire"};
const TResourceString rsStockagePoleScientifique{"stockage.PoleScientifique", u"Pôle scientifique"};

const TResourceString rsStockageXmlMalForme{"stockage.XmlMalForme", u"XML mal formé"};
const TResourceString rsStockageTypeNoeudInattendu{"stockage.TypeNoeudInattendu", u"Type de noeud inattendu"};
const TResourceString rsStockageBalisesXmlDiscordantes{"stockage.BalisesXmlDiscordantes",
                                                       u"Des balises XML ouvrantes et fermantes ne concordent pas."};

const TResourceString rsStockageActeurDossierEleve{"stockage.ActeurDossierEleve", u"L'élève"};
const TResourceString rsStockageActeurDossierProfesseur{"stockage.ActeurDossierProfesseur", u"Un professeur"};
const TResourceString rsStockageActeurDossierAutreEleve{"stockage.ActeurDossierAutreEleve", u"Un autre élève"};

const TResourceString rsStockageMatiereInexistante{"stockage.MatiereInexistante", u"Matière inexistante"};

const TResourceString rsStockageFiliereCollege_6eme{"stockage.FiliereCollege_6eme", u"6ème"};
const TResourceString rsStockageFiliereCollege_5eme{"stockage.FiliereCollege_5eme", u"5ème"};
const TResourceString rsStockageFiliereCollege_4eme{"stockage.FiliereCollege_4eme", u"4ème (y.c. technologiques)"};
const TResourceString rsStockageFiliereCollege_3eme{"stockage.FiliereCollege_3eme", u"3ème (y.c. technologiques et projet professionnel)"};
const TResourceString rsStockageFiliereCollege_Autres{"stockage.FiliereCollege_Autres", u"Autres niveaux de collège (CLIPA, CPA, UPI, CLR, alternance)"};
const TResourceString rsStockageFiliereCollege_Segpa{"stockage.FiliereCollege_Segpa", u"Total des SEGPA"};
const TResourceString rsStockageFiliereLycee_2ndDetermination{"stockage.FiliereLycee_2ndDetermination", u"Seconde de détermination"};
const TResourceString rsStockageFiliereLycee_Autres2nd{"stockage.FiliereLycee_Autres2nd", u"Autres secondes (techno spécifique, BT et spéciale)"};
const TResourceString rsStockageFiliereLycee_1ereS{"stockage.FiliereLycee_1ereS", u"1ère S"};
const TResourceString rsStockageFiliereLycee_1ereL{"stockage.FiliereLycee_1ereL", u"1ère L"};
const TResourceString rsStockageFiliereLycee_1ereES{"stockage.FiliereLycee_1ereES", u"1ère ES"};
const TResourceString rsStockageFiliereLycee_1ereSTI{"stockage.FiliereLycee_1ereSTI", u"1ère STI"};
const TResourceString rsStockageFiliereLycee_1ereSTL{"stockage.FiliereLycee_1ereSTL", u"1ère STL"};
const TResourceString rsStockageFiliereLycee_1ereSMS{"stockage.FiliereLycee_1ereSMS", u"1ère SMS"};
const TResourceString rsStockageFiliereLycee_1ereSTT{"stockage.FiliereLycee_1ereSTT", u"1ère STT"};
const TResourceString rsStockageFiliereLycee_Autres1ereTechno{"stockage.FiliereLycee_Autres1ereTechno", u"Autres 1ère technologiques"};
const TResourceString rsStockageFiliereLycee_1ereAdaptation{"stockage.FiliereLycee_1ereAdaptation", u"1ère d'adaptation"};
const TResourceString rsStockageFiliereLycee_TerS{"stockage.FiliereLycee_TerS", u"Terminale S"};
const TResourceString rsStockageFiliereLycee_TerL{"stockage.FiliereLycee_TerL", u"Terminale L"};
const TResourceString rsStockageFiliereLycee_TerES{"stockage.FiliereLycee_TerES", u"Terminale ES"};
const TResourceString rsStockageFiliereLycee_TerSTI{"stockage.FiliereLycee_TerSTI", u"Terminale STI"};
const TResourceString rsStockageFiliereLycee_TerSTL{"stockage.FiliereLycee_TerSTL", u"Terminale STL"};
const TResourceString rsStockageFiliereLycee_TerSMS{"stockage.FiliereLycee_TerSMS", u"Terminale SMS"};
const TResourceString rsStockageFiliereLycee_TerSTT{"stockage.FiliereLycee_TerSTT", u"Terminale STT"};
const TResourceString rsStockageFiliereLycee_AutresTerTechno{"stockage.FiliereLycee_AutresTerTechno", u"Autres terminales technologiques"};
const TResourceString rsStockageFilierePro_CAP1Production{"stockage.FilierePro_CAP1Production", u"1ère année de CAP (en 2 ans) production"};
const TResourceString rsStockageFilierePro_CAP1Services{"stockage.FilierePro_CAP1Services", u"1ère année de CAP (en 2 ans) services"};
const TResourceString rsStockageFilierePro_CAP2Production{"stockage.FilierePro_CAP2Production", u"2ème année de CAP (en 2 ans) production"};
const TResourceString rsStockageFilierePro_CAP2Services{"stockage.FilierePro_CAP2Services", u"2ème année de CAP (en 2 ans) services"};
const TResourceString rsStockageFilierePro_2ndProBEPProduction{"stockage.FilierePro_2ndProBEPProduction", u"2nde professionnelle (BEP en 2 ans) production"};
const TResourceString rsStockageFilierePro_2ndProBEPServices{"stockage.FilierePro_2ndProBEPServices", u"2nde professionnelle (BEP en 2 ans) services"};
const TResourceString rsStockageFilierePro_TerProBEPProduction{"stockage.FilierePro_TerProBEPProduction", u"Terminale professionnelle (BEP en 2 ans) production"};
const TResourceString rsStockageFilierePro_TerProBEPServices{"stockage.FilierePro_TerProBEPServices", u"Terminale professionnelle (BEP en 2 ans) services"};
const TResourceString rsStockageFilierePro_1ereProBacProduction{"stockage.FilierePro_1ereProBacProduction", u"1ère professionnelle (BAC PRO en 2 ans) production"};
const TResourceString rsStockageFilierePro_1ereProBacServices{"stockage.FilierePro_1ereProBacServices", u"1ère professionnelle (BAC PRO en 2 ans) services"};
const TResourceString rsStockageFilierePro_TerProBacProproduction{"stockage.FilierePro_TerProBacProproduction", u"Terminale professionnelle (BAC PRO en 2 ans) production"};
const TResourceString rsStockageFilierePro_TerProBacServices{"stockage.FilierePro_TerProBacServices", u"Terminale professionnelle (BAC PRO en 2 ans) services"};
const TResourceString rsStockageFilierePro_4emeTechno{"stockage.FilierePro_4emeTechno", u"4ème technologique"};
const TResourceString rsStockageFilierePro_3emeTechno{"stockage.FilierePro_3emeTechno", u"3ème technologique et à voie professionnelle"};
const TResourceString rsStockageFilierePro_AutresPro{"stockage.FilierePro_AutresPro", u"Autres niveaux de second cycle professionnel"};
const TResourceString rsStockageEntetePrincipale{"stockage.EntetePrincipale", u"Principal"};
const TResourceString rsStockageNomEtablissementPrincipal{"stockage.NomEtablissementPrincipal", u"MORVANE KELSA"};
