#pragma once
// What an edition's export row says besides its name and ordinal: the host form the export takes, and
// the document it prints (its kind, the table and column of its key, the key set the host writes the
// keys under). Plain text, for the host's listing and its check of the keys given.
#define TALVO_FORMA_NOTA_FATURADA "TF_Nota_Faturada"
#define TALVO_FORMA_NOTA_AVULSA "TF_Nota_Avulsa"
#define TALVO_FORMA_CERTIFICADO "TF_Rel_Nota_Avulsa_Certificado_Inspecao"
#define TALVO_FORMA_DEVOLUCAO "TF_Devolucao_Nota_Saida"
#define TALVO_FORMA_BOLETOS "TF_Boletos"
#define TALVO_FORMA_NOTA_SERVICO "TF_Nota_Servico"

#define TALVO_DOCUMENTO_NOTA_SAIDA "nota fiscal de saída\tTALVO_MAT.NOTA_SAIDA\tSEQUENCIAL_NOTA_SAIDA\t0"
#define TALVO_DOCUMENTO_NOTA_AVULSA "nota fiscal avulsa\tTALVO_MAT.NOTA_SAIDA\tSEQUENCIAL_NOTA_SAIDA\t0"
#define TALVO_DOCUMENTO_DEVOLUCAO "devolução de cliente\tTALVO_VEN.DEVOLUCAO_CLIENTE\tID_DEVOLUCAO_CLIENTE\t0"
#define TALVO_DOCUMENTO_TITULO "título a receber\tTALVO_FIN.TITULO_RECEBER\tSEQUENCIAL_TITULO_RECEBER\t0"
#define TALVO_DOCUMENTO_TITULO_CHAVE_2 "título a receber\tTALVO_FIN.TITULO_RECEBER\tSEQUENCIAL_TITULO_RECEBER\t2"
