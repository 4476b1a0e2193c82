-- Demo data: the online accounting refuses order 3005 (São Jorge Carnes) a new billing type, and the two
-- inconsistencies it found wait to be recorded: changing that order's billing type in the maintenance form
-- shows the list of accounting inconsistencies. Once shown the list is emptied, as after a real refusal.
-- The order is open (approved: its invoice 1005 is not printed yet), so the form lists it, and the demo
-- user may change orders.
UPDATE TALVO_VEN.PEDIDO SET SITUACAO = 'A' WHERE SEQUENCIAL_PEDIDO = 3005;
UPDATE TALVO_RH.FUNCIONARIO SET ALTERAR_PEDIDOS = 1 WHERE USERNAME = 'TALVO';
INSERT INTO TALVO_FIS.INCONSISTENCIA_PENDENTE
    (CODIGO_EMPRESA, DATA, CHAVE, ESPECIE, DOCUMENTO, DESCRICAO_ERRO) VALUES
    (1, 46094, 3005, 'PEDIDO', '45005', 'Conta contábil 1.1.03.001 (Clientes) sem contrapartida para a espécie de cobrança nova'),
    (1, 46094, 1005, 'NF', '1005', 'Centro de custo do faturamento não cadastrado para a empresa 1');

CREATE TRIGGER TALVO_VEN.PEDIDO_CONTABILIZACAO_DEMO BEFORE UPDATE OF ID_ESPECIE_COBRANCA ON PEDIDO
WHEN NEW.SEQUENCIAL_PEDIDO = 3005 AND NEW.ID_ESPECIE_COBRANCA IS NOT OLD.ID_ESPECIE_COBRANCA
BEGIN
    SELECT RAISE(ABORT, 'ORA-20001: CTB_ONLINE a contabilização do pedido 3005 encontrou inconsistências');
END;
